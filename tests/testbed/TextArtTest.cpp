// Result texts drawn by the table read back, glyph by glyph, as records of their glyph set
// when cut the way the recogniser cuts them: at empty columns, one column apart, rows trimmed.

#include "testbed/TextArt.h"

#include "screen/GlyphTable.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Code = std::vector<int>;

// Turns the negative entry that ends a record into its character: -9999 gives '0', -1 to -9 give
// '1' to '9' (e.g. -5 gives '0' + 5 = '5'), and lower values give the low byte of their negation.
char CharacterOf(int code)
{
    if (code == -9999)
        return '0';
    if (code >= -9)
        return static_cast<char>('0' - code);
    return static_cast<char>((-code) & 0xff);
}

// The records of one set: run-length code (rows ending in 0) and character.
std::vector<std::pair<Code, char>> Records(int glyphSet)
{
    std::vector<std::pair<Code, char>> records;
    int i = 0;
    // The records start three entries after the entry equal to the set's number and end at the
    // entry 2000; for an absent set none are read and every glyph reads as '.'.
    while (i < kGlyphTableSize && g_nGlyphTable[i] != glyphSet)
        ++i;
    for (i += 3; i < kGlyphTableSize && g_nGlyphTable[i] != 2000; ++i) {
        Code code;
        // Non-negative entries are the run lengths; the first negative one ends the code and names
        // the character, and the loop's ++i steps past it.
        while (g_nGlyphTable[i] >= 0)
            code.push_back(g_nGlyphTable[i++]);
        records.push_back({code, CharacterOf(g_nGlyphTable[i])});
    }
    return records;
}

// Reads the text in the area of the canvas: ink is the exact text colour.
std::string ReadBack(const PageCanvas& canvas, RECT area, COLORREF inkColour, int glyphSet)
{
    uint32_t ink = PixelOf(inkColour);
    int width = area.right - area.left + 1, height = area.bottom - area.top + 1;
    auto isInk = [&](int x, int y) { return canvas.Get(area.left + x, area.top + y) == ink; };
    auto emptyColumn = [&](int x) {
        for (int y = 0; y < height; ++y) {
            if (isInk(x, y))
                return false;
        }
        return true;
    };
    std::vector<std::pair<Code, char>> records = Records(glyphSet);
    std::string text;
    int column = 0;
    for (;;) {
        int start = column;
        // From an empty column, glyph lands on the next inked column and end on the empty column
        // after it, so a run of empty columns such as a space yields no character.
        while (start < width && !emptyColumn(start))
            ++start;
        int glyph = start + 1;
        while (glyph < width && emptyColumn(glyph))
            ++glyph;
        int end = glyph;
        while (end < width && !emptyColumn(end))
            ++end;
        // A glyph with no empty column after it inside the area is not read.
        if (glyph >= width || end >= width)
            break;
        // The cut keeps one blank column on each side of the glyph.
        start = glyph - 1;
        int top = 0, bottom = height - 1;
        auto rowHasInk = [&](int y) {
            for (int x = start; x <= end; ++x) {
                if (isInk(x, y))
                    return true;
            }
            return false;
        };
        while (top < bottom && !rowHasInk(top))
            ++top;
        while (bottom > top && !rowHasInk(bottom))
            --bottom;
        Code code;
        // Each row is alternating runs starting with paper, then 0: paper, ink, ink, paper gives
        // 1, 2, 1, 0. The border columns are empty, so no run but the last of a row is 0.
        for (int y = top; y <= bottom; ++y) {
            bool runInk = false;
            int run = 0;
            for (int x = start; x <= end; ++x) {
                if (isInk(x, y) != runInk) {
                    code.push_back(run);
                    runInk = !runInk;
                    run = 0;
                }
                ++run;
            }
            code.push_back(run);
            code.push_back(0);
        }
        char ch = '.';
        for (const auto& record : records) {
            if (record.first == code) {
                ch = record.second;
                break;
            }
        }
        text += ch;
        // The next search starts at the empty column that closed this glyph.
        column = end;
    }
    return text;
}

TEST(TextArtTest, ResultTextsReadBackAsTheirGlyphs)
{
    const struct
    {
        const char* text;
        int glyphSet;
        COLORREF ink, paper;
        const char* read;
    } kCases[] = {
        {"1234567890 tokens", 2006, RGB(255, 255, 255), RGB(0, 0, 0), "1234567890tokens"},
        {"305", 2005, RGB(0, 0, 0), RGB(255, 255, 255), "305"},
        {"1234567890", 2005, RGB(0, 0, 0), RGB(255, 255, 255), "1234567890"},
    };
    for (const auto& test : kCases) {
        SCOPED_TRACE(test.text);
        PageCanvas canvas;
        ASSERT_TRUE(canvas.Resize(320, 40));
        canvas.Fill({0, 0, 319, 39}, test.paper);
        SIZE size = GlyphTextSize(test.text, test.glyphSet);
        ASSERT_GT(size.cx, 0);
        // Drawn from row 5 of 40, a height up to 30 leaves empty rows below the text.
        ASSERT_LE(size.cy, 30);
        DrawGlyphText(canvas, {{6, 5}, test.text, test.glyphSet, test.ink});
        EXPECT_EQ(ReadBack(canvas, {0, 0, 319, 39}, test.ink, test.glyphSet), test.read);
    }
}

} // namespace
