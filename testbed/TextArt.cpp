/*
 * Draws text onto a PageCanvas in two ways: with a built-in 3 by 5 pixel font scaled by whole
 * pixels, and with glyphs decoded from the run-length records of g_nGlyphTable. The pixel-font
 * path looks each character up case-insensitively and advances a fixed four columns per character.
 * The glyph path scans the table for the set's id and walks its records until it reaches one whose
 * end code maps to the character. It then rebuilds that record as rows of ink flags. GlyphTextSize
 * and DrawGlyphText decode every character again on each call.
 */
#include "testbed/TextArt.h"

#include "screen/GlyphTable.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace {

// Five rows of three columns per character; '#' is ink.
struct FontGlyph
{
    char ch;
    const char* rows[5];
};

// Lookup is a linear scan where the first entry for a character wins; a character with no entry is
// left blank by DrawPixelText.
const FontGlyph kFont[] = {
    {'0', {"###", "#.#", "#.#", "#.#", "###"}}, {'1', {".#.", "##.", ".#.", ".#.", "###"}},
    {'2', {"###", "..#", "###", "#..", "###"}}, {'3', {"###", "..#", ".##", "..#", "###"}},
    {'4', {"#.#", "#.#", "###", "..#", "..#"}}, {'5', {"###", "#..", "###", "..#", "###"}},
    {'6', {"###", "#..", "###", "#.#", "###"}}, {'7', {"###", "..#", ".#.", ".#.", ".#."}},
    {'8', {"###", "#.#", "###", "#.#", "###"}}, {'9', {"###", "#.#", "###", "..#", "###"}},
    {'A', {".#.", "#.#", "###", "#.#", "#.#"}}, {'B', {"##.", "#.#", "##.", "#.#", "##."}},
    {'C', {"###", "#..", "#..", "#..", "###"}}, {'D', {"##.", "#.#", "#.#", "#.#", "##."}},
    {'E', {"###", "#..", "##.", "#..", "###"}}, {'F', {"###", "#..", "##.", "#..", "#.."}},
    {'G', {"###", "#..", "#.#", "#.#", "###"}}, {'H', {"#.#", "#.#", "###", "#.#", "#.#"}},
    {'I', {"###", ".#.", ".#.", ".#.", "###"}}, {'J', {"..#", "..#", "..#", "#.#", "###"}},
    {'K', {"#.#", "#.#", "##.", "#.#", "#.#"}}, {'L', {"#..", "#..", "#..", "#..", "###"}},
    {'M', {"#.#", "###", "###", "#.#", "#.#"}}, {'N', {"##.", "#.#", "#.#", "#.#", "#.#"}},
    {'O', {"###", "#.#", "#.#", "#.#", "###"}}, {'P', {"###", "#.#", "###", "#..", "#.."}},
    {'Q', {"###", "#.#", "#.#", "###", "..#"}}, {'R', {"##.", "#.#", "##.", "#.#", "#.#"}},
    {'S', {"###", "#..", "###", "..#", "###"}}, {'T', {"###", ".#.", ".#.", ".#.", ".#."}},
    {'U', {"#.#", "#.#", "#.#", "#.#", "###"}}, {'V', {"#.#", "#.#", "#.#", "#.#", ".#."}},
    {'W', {"#.#", "#.#", "###", "###", "#.#"}}, {'X', {"#.#", "#.#", ".#.", "#.#", "#.#"}},
    {'Y', {"#.#", "#.#", ".#.", ".#.", ".#."}}, {'Z', {"###", "..#", ".#.", "#..", "###"}},
    {'!', {".#.", ".#.", ".#.", "...", ".#."}}, {'-', {"...", "...", "###", "...", "..."}},
    {'.', {"...", "...", "...", "...", ".#."}}, {' ', {"...", "...", "...", "...", "..."}},
};

const FontGlyph* FindFontGlyph(char ch)
{
    // Upper-casing through unsigned char keeps negative chars defined for toupper, so 'a' draws as
    // 'A'.
    ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    for (const FontGlyph& glyph : kFont) {
        if (glyph.ch == ch)
            return &glyph;
    }
    return nullptr;
}

// One glyph of the recogniser's table decoded back into rows of ink flags.
struct GlyphBitmap
{
    int width = 0;
    std::vector<std::vector<bool>> rows;
};

// Maps a record's negative end code to its character: -9999 gives '0', codes from -9 to -1 give
// '0' minus the code (-3 gives '3'), and anything lower gives the low byte of its negation (-65
// gives 'A').
char RecordCharacter(int code)
{
    if (code == -9999)
        return '0';
    if (code >= -9)
        return static_cast<char>('0' - code);
    return static_cast<char>((-code) & 0xff);
}

// The first record of the set that stands for the character.
bool DecodeGlyph(int glyphSet, char ch, GlyphBitmap& glyph)
{
    const int count = kGlyphTableSize;
    int i = 0;
    while (i < count && g_nGlyphTable[i] != glyphSet)
        ++i;
    i += 3; // id, threshold, 0
    // Each record is a list of non-negative runs closed by one negative code, and a 2000 ends the
    // set; a set id that is never found leaves i past count, so no loop runs and false is
    // returned.
    while (i < count && g_nGlyphTable[i] != 2000) {
        GlyphBitmap candidate;
        std::vector<bool> row;
        bool ink = false;
        // Runs alternate blank then ink from the start of each row, and a 0 closes the row; the
        // width kept is that of the last row closed.
        while (i < count && g_nGlyphTable[i] >= 0) {
            int run = g_nGlyphTable[i++];
            if (run == 0) {
                candidate.width = static_cast<int>(row.size());
                candidate.rows.push_back(row);
                row.clear();
                ink = false;
            } else {
                row.insert(row.end(), run, ink);
                ink = !ink;
            }
        }
        // Running off the table inside a record means it has no end code, so nothing is decoded.
        if (i >= count)
            return false;
        if (RecordCharacter(g_nGlyphTable[i++]) == ch) {
            glyph = candidate;
            return true;
        }
    }
    return false;
}

} // namespace

int PixelTextWidth(const std::string& text, int scale)
{
    // Each character takes three columns plus a one-column gap, less the trailing gap: "AB" at
    // scale 2 is (2*4-1)*2 = 14.
    return text.empty() ? 0 : static_cast<int>(text.size() * 4 - 1) * scale;
}

void DrawPixelText(PageCanvas& canvas, const Label& label)
{
    uint32_t ink = PixelOf(label.ink);
    int left = label.left.x;
    for (char ch : label.text) {
        if (const FontGlyph* glyph = FindFontGlyph(ch)) {
            for (int y = 0; y < 5 * label.scale; ++y) {
                for (int x = 0; x < 3 * label.scale; ++x) {
                    // Integer division maps each scaled pixel back to its font cell, so at scale 2
                    // each ink cell becomes a 2 by 2 block.
                    if (glyph->rows[y / label.scale][x / label.scale] == '#')
                        canvas.Put(left + x, label.left.y + y, ink);
                }
            }
        }
        // Advances even for characters without a font entry, which keeps the drawn width equal to
        // PixelTextWidth.
        left += 4 * label.scale;
    }
}

SIZE GlyphTextSize(const std::string& text, int glyphSet)
{
    SIZE size = {0, 0};
    for (char ch : text) {
        GlyphBitmap glyph;
        if (ch == ' ') {
            size.cx += 6;
            continue;
        }
        if (!DecodeGlyph(glyphSet, ch, glyph))
            return {0, 0};
        // Neighbouring glyphs share their empty edge column.
        size.cx += glyph.width - 1;
        // The height is the row count of the tallest glyph in the text.
        size.cy = std::max<LONG>(size.cy, static_cast<LONG>(glyph.rows.size()));
    }
    return size;
}

void DrawGlyphText(PageCanvas& canvas, const GlyphText& text)
{
    SIZE size = GlyphTextSize(text.text, text.glyphSet);
    uint32_t ink = PixelOf(text.ink);
    int left = text.left.x;
    for (char ch : text.text) {
        GlyphBitmap glyph;
        // Here a character missing from the set advances like a space, whereas GlyphTextSize
        // returns (0,0) for it.
        if (ch == ' ' || !DecodeGlyph(text.glyphSet, ch, glyph)) {
            left += 6;
            continue;
        }
        // Bottom-aligns every glyph to the text's height: a 7-row glyph in a text 9 rows tall
        // starts 2 rows down.
        int top = text.left.y + size.cy - static_cast<int>(glyph.rows.size());
        for (size_t y = 0; y < glyph.rows.size(); ++y) {
            for (int x = 0; x < glyph.width; ++x) {
                if (glyph.rows[y][x])
                    canvas.Put(left + x, top + static_cast<int>(y), ink);
            }
        }
        // Matches the overlap in GlyphTextSize, so this glyph's last column is the next glyph's
        // first.
        left += glyph.width - 1;
    }
}
