// The window searches read a capture held as a 24-bit section in place and any other
// capture through GrabArea; the bitmap searches read a section's bits in place and convert
// any other bitmap. Whatever the path, every answer must be the same.

#include "toolkit/PixelSearch.h"
#include "toolkit/WindowSearch.h"

#include "tests/toolkit/TestBitmaps.h"
#include "toolkit/Capture.h"
#include "toolkit/GdiHandles.h"
#include "toolkit/Globals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

const int kWidth = 70, kHeight = 50;
const WORD kTemplate = 101; // ToolkitTest.rc: 6 x 4, pixel (x, y) = RGB(40 x, 60 y, 200)
const int kW = 6, kH = 5;   // the pattern cut from the noise at (20, 12)
const POINT kPatternCopies[] = {{64, 45}, {0, 40}};
const POINT kTemplateAt = {40, 46};
const COLORREF kMagenta = RGB(255, 0, 255);

COLORREF Noise(int x, int y)
{
    unsigned v = (x * 73856093u) ^ (y * 19349663u);
    v = (v ^ (v >> 13)) * 0x5bd1e995u;
    return RGB(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF);
}

COLORREF Pattern(int i, int j)
{
    return Noise(20 + i, 12 + j);
}

// Noise with copies of the pattern touching the right, bottom and left edges, and the
// resource template touching the bottom.
COLORREF Scene(int x, int y)
{
    for (POINT p : kPatternCopies)
        if (x >= p.x && x < p.x + kW && y >= p.y && y < p.y + kH)
            return Pattern(x - p.x, y - p.y);
    int i = x - kTemplateAt.x, j = y - kTemplateAt.y;
    if (i >= 0 && i < 6 && j >= 0 && j < 4)
        return RGB(40 * i, 60 * j, 200);
    return Noise(x, y);
}

int Shifted(int v)
{
    return std::min(v + 12, 255);
}

// A search, tolerant with nTolerance and fuzzy with nPercent.
struct Search
{
    HBITMAP hNeedle; // null: the resource template
    int nTolerance;
    int nPercent;
};

std::string Answer(bool bFound, POINT pt)
{
    return bFound ? "(" + std::to_string(pt.x) + "," + std::to_string(pt.y) + ") " : "- ";
}

class CaptureSearch : public testing::Test
{
protected:
    void TearDown() override
    {
        g_hGameCapture = nullptr;
        g_nMatchTolerance = 0;
    }

    // The needles: exact, every channel 12 higher, 3 of 30 pixels changed, and one that is nowhere.
    ScopedBitmap m_exact{MakeBitmap24(kW, kH, Pattern)};
    ScopedBitmap m_shifted{MakeBitmap24(kW, kH, [](int i, int j) {
        COLORREF cr = Pattern(i, j);
        return RGB(Shifted(GetRValue(cr)), Shifted(GetGValue(cr)), Shifted(GetBValue(cr)));
    })};
    ScopedBitmap m_spotted{MakeBitmap24(
        kW, kH, [](int i, int j) { return (i + j) % 5 == 0 && j < 2 ? kMagenta : Pattern(i, j); })};
    ScopedBitmap m_absent{
        MakeBitmap24(kW, kH, [](int i, int j) { return i == 3 && j == 4 ? kMagenta : Pattern(i, j); })};
    const std::vector<Search> m_searches = {
        {m_exact, 0, 0},   {m_shifted, 12, 0}, {m_spotted, 0, 15}, {m_shifted, 12, 15},
        {m_absent, 12, 0}, {nullptr, 0, 0},    {nullptr, 20, 15},
    };
};

} // namespace

TEST_F(CaptureSearch, WindowSearchesAnswerAlikeWhateverTheCaptureIs)
{
    // Any window but the desktop stands for the game window, read from the capture.
    HWND hGame = CreateWindowExA(0, "STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    ASSERT_NE(hGame, nullptr);

    struct Area
    {
        int x1, y1, x2, y2;
    };
    const Area areas[] = {
        {0, 0, kWidth - 1, kHeight - 1},
        {10, 5, 40, 30},
        {60, 40, kWidth - 1, kHeight - 1},
        {64, 45, 69, 49},
        {60, 40, 75, 55},
        {-5, -5, 30, 30},
        {-3, 35, 10, kHeight - 1},
        {80, 60, 90, 70},
        {30, 30, 29, 40},
        {30, 30, 30, 30},
    };
    auto answers = [&](HBITMAP hCapture) {
        ScopedBitmap capture(hCapture);
        g_hGameCapture = capture;
        std::vector<std::string> lines;
        for (const Area& a : areas) {
            std::string line;
            for (const Search& s : m_searches) {
                g_nMatchTolerance = s.nTolerance;
                POINT pt = {-7, -7};
                bool bFound;
                if (s.hNeedle && s.nPercent == 0)
                    bFound = FindBitmapInWindow(hGame, s.hNeedle, &pt, a.x1, a.y1, a.x2, a.y2, false, false);
                else if (s.hNeedle)
                    bFound = FindBitmapInWindowFuzzy(hGame, s.hNeedle, &pt, a.x1, a.y1, a.x2, a.y2, false,
                                                     false, s.nPercent);
                else if (s.nPercent == 0)
                    bFound =
                        FindResourceInWindow(hGame, kTemplate, &pt, a.x1, a.y1, a.x2, a.y2, false, false);
                else
                    bFound = FindResourceInWindowFuzzy(hGame, kTemplate, &pt, a.x1, a.y1, a.x2, a.y2, false,
                                                       false, s.nPercent);
                g_nMatchTolerance = 0;
                line += Answer(bFound, pt);
            }
            for (int nTolerance : {0, 40})
                line += std::to_string(
                            CountColorInArea(hGame, Pattern(0, 0), a.x1, a.y1, a.x2, a.y2, nTolerance)) +
                        " ";
            lines.push_back(line);
        }
        g_hGameCapture = nullptr;
        return lines;
    };

    const std::vector<std::string> general =
        answers(MakeScreenBitmap(ScopedBitmap(MakeBitmap24(kWidth, kHeight, Scene))));
    EXPECT_EQ(answers(MakeBitmap24(kWidth, kHeight, Scene)), general);
    EXPECT_EQ(answers(MakeTopDownBitmap24(kWidth, kHeight, Scene)), general);

    // The answers themselves, for the whole capture and the corner area of the lower copy.
    EXPECT_EQ(general[0], "(23,14) (23,14) (23,14) (23,14) - (43,48) (43,48) 3 75 ");
    EXPECT_EQ(general[2], "(67,47) (67,47) (67,47) (67,47) - - - 1 4 ");
    DestroyWindow(hGame);
}

TEST_F(CaptureSearch, BitmapSearchesAnswerAlikeWhateverTheHaystackIs)
{
    auto answers = [&](HBITMAP hHaystack) {
        ScopedBitmap haystack(hHaystack);
        std::string line;
        for (const Search& s : m_searches) {
            g_nMatchTolerance = s.nTolerance;
            POINT pt = {-7, -7};
            bool bFound = !s.hNeedle        ? FindResourceInBitmap(haystack, kTemplate, &pt)
                          : s.nPercent == 0 ? FindBitmap(haystack, s.hNeedle, &pt)
                                            : FindBitmapFuzzy(haystack, s.hNeedle, &pt, s.nPercent);
            g_nMatchTolerance = 0;
            line += Answer(bFound, pt);
        }
        for (int nTolerance : {0, 40}) {
            g_nMatchTolerance = nTolerance;
            for (int nMode : {0, 1})
                for (int nDirection : {0, 1}) {
                    POINT pt = {-7, -7};
                    bool bFound =
                        FindColor(haystack, Pattern(2, 2), &pt, 5, 0, 90, 60, nMode, nDirection, true);
                    line += Answer(bFound, pt);
                }
            g_nMatchTolerance = 0;
        }
        for (int nTolerance : {0, 40})
            line += std::to_string(CountColor(haystack, Pattern(0, 0), nTolerance)) + " ";
        return line;
    };

    // The searches, then the colour in all four orders, exact.
    const std::string expected =
        "(23,14) (23,14) (23,14) (23,14) - (43,48) (43,48) (22,14) (66,47) (22,14) (66,47) ";
    // With its top row equal to its bottom row, the order of a section's rows cannot be read
    // off its pixels; the answers must not change for that.
    const PixelFn rowsAlike = [](int x, int y) { return Scene(x, y == 0 ? kHeight - 1 : y); };
    for (const PixelFn& scene : {PixelFn(Scene), rowsAlike}) {
        const std::string general =
            answers(MakeScreenBitmap(ScopedBitmap(MakeBitmap24(kWidth, kHeight, scene))));
        EXPECT_EQ(answers(MakeBitmap24(kWidth, kHeight, scene)), general);
        EXPECT_EQ(answers(MakeTopDownBitmap24(kWidth, kHeight, scene)), general);
        EXPECT_EQ(general.substr(0, expected.size()), expected);
    }
}
