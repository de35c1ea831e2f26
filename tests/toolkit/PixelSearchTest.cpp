#include "toolkit/PixelSearch.h"

#include "tests/toolkit/TestBitmaps.h"
#include "toolkit/Capture.h"
#include "toolkit/GdiHandles.h"
#include "toolkit/Globals.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Background: no blue at all, so it never matches the mark.
COLORREF Ground(int x, int y)
{
    return RGB((x * 7 + y * 3) % 256, (x * 5 + y * 11) % 256, 0);
}

COLORREF Mark(int i, int j)
{
    return RGB(100 + i * 10, 50 + j * 10, 200);
}

// A haystack with the w x h mark at every top-left point of at; change(x, y, color)
// may alter what ends up at each pixel.
HBITMAP Scene(int W, int H, int w, int h, const std::vector<POINT>& at,
              const std::function<COLORREF(int, int, COLORREF)>& change = nullptr)
{
    return MakeBitmap24(W, H, [&](int x, int y) {
        COLORREF cr = Ground(x, y);
        for (POINT p : at)
            if (x >= p.x && x < p.x + w && y >= p.y && y < p.y + h)
                cr = Mark(x - p.x, y - p.y);
        return change ? change(x, y, cr) : cr;
    });
}

class PixelSearch : public testing::Test
{
protected:
    void TearDown() override { g_nMatchTolerance = 0; }
};

} // namespace

TEST_F(PixelSearch, TemplateFoundAtTheFirstPlaceInReadingOrderAndReportedByItsCentre)
{
    struct Case
    {
        int W, H, w, h;
        std::vector<POINT> at;
        bool found;
        POINT centre;
    } cases[] = {
        {40, 40, 4, 4, {{10, 20}}, true, {12, 22}},
        {40, 40, 5, 5, {{10, 20}}, true, {12, 22}},
        {40, 40, 4, 4, {{30, 21}, {2, 30}, {10, 20}}, true, {12, 22}}, // the higher one
        {40, 40, 4, 4, {{30, 20}, {10, 20}}, true, {12, 22}},          // same row: the left one
        {40, 40, 4, 4, {{10, 20}, {2, 20}}, true, {4, 22}},            // both in one block of sixteen
        {40, 40, 3, 2, {{37, 38}}, true, {38, 39}},                    // last candidate
        {22, 10, 7, 3, {{15, 4}}, true, {18, 5}},                      // row of exactly sixteen candidates
        {6, 5, 6, 5, {{0, 0}}, true, {3, 2}},                          // needle as large as the area
        {40, 40, 4, 4, {}, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " in " << c.W << "x" << c.H);
        ScopedBitmap hay(Scene(c.W, c.H, c.w, c.h, c.at));
        ScopedBitmap needle(MakeBitmap24(c.w, c.h, Mark));
        POINT pt = {-7, -7};
        EXPECT_EQ(FindBitmap(hay, needle, &pt), c.found);
        POINT expected = c.found ? c.centre : POINT{-7, -7};
        EXPECT_EQ(pt.x, expected.x);
        EXPECT_EQ(pt.y, expected.y);
        pt = {-7, -7};
        EXPECT_EQ(FindBitmapInBitmap(hay, needle, &pt), c.found);
        EXPECT_EQ(pt.x, expected.x);
    }

    // A needle larger than the area in either dimension, or no needle at all, fails.
    ScopedBitmap area(Scene(6, 5, 6, 5, {{0, 0}}));
    ScopedBitmap wide(MakeBitmap24(7, 5, Mark));
    ScopedBitmap tall(MakeBitmap24(6, 6, Mark));
    POINT pt = {-7, -7};
    EXPECT_FALSE(FindBitmap(area, wide, &pt));
    EXPECT_FALSE(FindBitmap(area, tall, &pt));
    EXPECT_FALSE(FindBitmap(area, nullptr, &pt));
    EXPECT_EQ(pt.x, -7);
}

TEST_F(PixelSearch, ToleranceHoldsUpToItsValueOnEveryChannel)
{
    struct Case
    {
        int tolerance, shift;
        bool found;
    } cases[] = {{25, 25, true}, {25, -25, true}, {25, 26, false}, {25, -26, false},
                 {0, 0, true},   {0, 1, false},   {-1, 0, false}};
    // A narrow area is searched one candidate at a time, a wide one sixteen at a time.
    for (int nWidth : {12, 40}) {
        const POINT at = {nWidth / 2 - 2, 5};
        for (int channel = 0; channel < 3; channel++) {
            for (const Case& c : cases) {
                SCOPED_TRACE(testing::Message() << "width " << nWidth << " channel " << channel
                                                << " tolerance " << c.tolerance << " shift " << c.shift);
                // One pixel of the placed mark has one channel moved by the shift.
                ScopedBitmap hay(Scene(nWidth, 10, 3, 3, {at}, [&](int x, int y, COLORREF cr) {
                    if (x != at.x + 1 || y != at.y + 1)
                        return cr;
                    int rgb[3] = {GetBValue(cr), GetGValue(cr), GetRValue(cr)};
                    rgb[channel] += c.shift;
                    return RGB(rgb[2], rgb[1], rgb[0]);
                }));
                ScopedBitmap needle(MakeBitmap24(3, 3, Mark));
                g_nMatchTolerance = c.tolerance;
                POINT pt = {};
                EXPECT_EQ(FindBitmap(hay, needle, &pt), c.found);
                EXPECT_EQ(FindBitmapFuzzy(hay, needle, &pt, 0), c.found);
            }
        }
    }
}

TEST_F(PixelSearch, IndexedImagesMatchOnlyEqualColours)
{
    const std::vector<COLORREF> palette = {RGB(0, 0, 0), RGB(10, 20, 30), RGB(11, 20, 30)};
    ScopedBitmap hay(MakeBitmap8(8, 6, palette, [](int x, int y) { return x == 5 && y == 2 ? 1 : 0; }));
    ScopedBitmap exact(MakeBitmap24(1, 1, [](int, int) { return RGB(10, 20, 30); }));
    ScopedBitmap offByOne(MakeBitmap24(1, 1, [](int, int) { return RGB(11, 20, 30); }));
    g_nMatchTolerance = 50;
    POINT pt = {};
    EXPECT_TRUE(FindBitmap(hay, exact, &pt));
    EXPECT_EQ(pt.x, 5);
    EXPECT_EQ(pt.y, 2);
    EXPECT_FALSE(FindBitmap(hay, offByOne, &pt));
    EXPECT_FALSE(FindBitmapFuzzy(hay, offByOne, &pt, 100));
}

TEST_F(PixelSearch, FuzzyBudgetIsAShareOfTheNeedleRoundedThroughFloat)
{
    struct Case
    {
        int percent, misses;
        bool found;
    } cases[] = {{10, 10, true},  {10, 11, false}, {29, 29, true},
                 {29, 30, false}, {0, 0, true},    {0, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.percent << "% with " << c.misses << " misses");
        // The first c.misses pixels of the placed 10 x 10 mark are spoilt.
        ScopedBitmap hay(Scene(30, 30, 10, 10, {{8, 12}}, [&](int x, int y, COLORREF cr) {
            int k = (y - 12) * 10 + (x - 8);
            return x >= 8 && x < 18 && y >= 12 && k < c.misses ? RGB(0, 0, 0) : cr;
        }));
        ScopedBitmap needle(MakeBitmap24(10, 10, Mark));
        POINT pt = {-7, -7};
        EXPECT_EQ(FindBitmapFuzzy(hay, needle, &pt, c.percent), c.found);
        EXPECT_EQ(pt.x, c.found ? 13 : -7);
        EXPECT_EQ(pt.y, c.found ? 17 : -7);
    }

    // The count starts afresh for every candidate: a spoilt copy above does not hide a good one below.
    ScopedBitmap hay(Scene(30, 40, 10, 10, {{2, 2}, {15, 25}}, [](int x, int y, COLORREF cr) {
        return y == 2 && x >= 2 && x < 8 ? RGB(0, 0, 0) : cr;
    }));
    ScopedBitmap needle(MakeBitmap24(10, 10, Mark));
    POINT pt = {};
    EXPECT_TRUE(FindBitmapFuzzy(hay, needle, &pt, 5));
    EXPECT_EQ(pt.x, 20);
    EXPECT_EQ(pt.y, 30);
}

TEST_F(PixelSearch, FindColorModesDirectionsAndBounds)
{
    const COLORREF kTarget = RGB(200, 40, 90);
    const std::vector<POINT> marks = {{3, 5}, {3, 2}, {7, 1}, {5, 1}, {1, 6}, {7, 6}};
    ScopedBitmap image(MakeBitmap24(10, 8, [&](int x, int y) {
        for (POINT p : marks)
            if (p.x == x && p.y == y)
                return kTarget;
        return RGB(0, 0, 0);
    }));
    struct Case
    {
        int x1, y1, x2, y2, mode, direction;
        bool inclusive, found;
        POINT expected;
    } cases[] = {
        {0, 0, 9, 7, 0, 0, true, true, {1, 6}},   // leftmost
        {0, 0, 9, 7, 0, 1, true, true, {7, 1}},   // rightmost, topmost of the column
        {0, 0, 9, 7, 1, 0, true, true, {5, 1}},   // first row from the top, its leftmost
        {0, 0, 9, 7, 1, 1, true, true, {1, 6}},   // first row from the bottom, its leftmost
        {4, 1, 9, 4, 1, 1, true, true, {5, 1}},   // from the bottom up to the area's top row
        {2, 0, 6, 7, 0, 0, true, true, {3, 2}},   // inside a part of the image
        {0, 0, 7, 7, 0, 1, false, true, {5, 1}},  // exclusive right end
        {0, 0, 99, 99, 0, 1, true, true, {7, 1}}, // clipped to the image
        {-5, -5, 9, 7, 0, 0, true, true, {1, 6}}, // a negative start reads from the edge
        {0, 0, 9, 7, 2, 0, true, false, {-1, -1}},
        {5, 3, 4, 3, 0, 0, true, false, {-1, -1}}, // empty range
        {8, 2, 9, 5, 0, 0, true, false, {-1, -1}},
        {10, 0, 12, 5, 0, 0, true, false, {77, 77}}, // starts past the image: the point is left alone
        {0, 8, 5, 9, 1, 0, true, false, {77, 77}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1 << "," << c.x2 << "," << c.y2 << " mode "
                                        << c.mode << " direction " << c.direction);
        POINT pt = {77, 77};
        EXPECT_EQ(FindColor(image, kTarget, &pt, c.x1, c.y1, c.x2, c.y2, c.mode, c.direction, c.inclusive),
                  c.found);
        EXPECT_EQ(pt.x, c.expected.x);
        EXPECT_EQ(pt.y, c.expected.y);
    }

    POINT pt = {};
    EXPECT_FALSE(FindColor(image, RGB(200, 40, 80), &pt, 0, 0, 9, 7, 0, 0, true));
    g_nMatchTolerance = 10;
    EXPECT_TRUE(FindColor(image, RGB(200, 40, 80), &pt, 0, 0, 9, 7, 0, 0, true));

    // Indexed pixels match by equal palette colour only.
    const std::vector<COLORREF> palette = {RGB(0, 0, 0), RGB(200, 40, 85)};
    ScopedBitmap indexed(MakeBitmap8(4, 4, palette, [](int x, int y) { return x == 2 && y == 3; }));
    EXPECT_FALSE(FindColor(indexed, kTarget, &pt, 0, 0, 3, 3, 0, 0, true));
    EXPECT_TRUE(FindColor(indexed, RGB(200, 40, 85), &pt, 0, 0, 3, 3, 0, 0, true));
    EXPECT_EQ(pt.x, 2);
    EXPECT_EQ(pt.y, 3);
}

TEST_F(PixelSearch, CountColorTakesItsOwnTolerance)
{
    // Channel offsets from the colour: 0, 25 and 26 on each channel in turn.
    const COLORREF kColor = RGB(100, 150, 200);
    const COLORREF pixels[] = {kColor,
                               RGB(125, 150, 200),
                               RGB(100, 125, 200),
                               RGB(100, 150, 225),
                               RGB(126, 150, 200),
                               RGB(100, 124, 200),
                               RGB(100, 150, 174),
                               RGB(0, 0, 0)};
    ScopedBitmap image(MakeBitmap24(4, 2, [&](int x, int y) { return pixels[y * 4 + x]; }));
    g_nMatchTolerance = 99; // not read
    EXPECT_EQ(CountColor(image, kColor, 0), 1);
    EXPECT_EQ(CountColor(image, kColor, 25), 4);
    EXPECT_EQ(CountColor(image, kColor, 26), 7);
    EXPECT_EQ(CountColor(image, kColor, -1), 0);
    EXPECT_EQ(CountColor(nullptr, kColor, 0), 0);

    const std::vector<COLORREF> palette = {RGB(0, 0, 0), RGB(110, 150, 200)};
    ScopedBitmap indexed(MakeBitmap8(3, 3, palette, [](int x, int) { return x == 1; }));
    EXPECT_EQ(CountColor(indexed, kColor, 10), 3);
    EXPECT_EQ(CountColor(indexed, kColor, 9), 0);
}

TEST_F(PixelSearch, BinarizeReplacesInPlaceOrHandsANewBitmap)
{
    const COLORREF kInk = RGB(255, 255, 255), kPaper = RGB(0, 0, 0);
    auto source = [](int x, int y) { return x == y ? RGB(250, 245, 255) : RGB(30, 60, 90); };
    auto expected = [&](int x, int y) { return x == y ? kInk : kPaper; };

    HBITMAP hBitmap = MakeBitmap24(5, 4, source);
    HBITMAP hOriginal = hBitmap;
    EXPECT_TRUE(BinarizeBitmap(hBitmap, kInk, kPaper, &hBitmap, 10));
    ScopedBitmap result(hBitmap);
    EXPECT_NE(hBitmap, hOriginal);
    BITMAP bm;
    EXPECT_EQ(GetObject(hOriginal, sizeof(bm), &bm), 0); // the source is gone
    EXPECT_TRUE(PixelsAre(result, 5, 4, expected));

    // Into another handle: the source stays.
    ScopedBitmap kept(MakeBitmap24(5, 4, source));
    ScopedBitmap other;
    EXPECT_FALSE(BinarizeBitmap(kept, kInk, kPaper, other.Out(), 4));
    EXPECT_TRUE(PixelsAre(kept, 5, 4, source));
    EXPECT_TRUE(PixelsAre(other, 5, 4, [&](int, int) { return kPaper; }));

    // An indexed image is written through its nearest palette entries.
    const std::vector<COLORREF> palette = {RGB(10, 10, 10), RGB(240, 240, 240), RGB(200, 0, 0)};
    ScopedBitmap indexed(MakeBitmap8(3, 2, palette, [](int x, int) { return x == 0 ? 2 : 1; }));
    ScopedBitmap binary;
    EXPECT_TRUE(BinarizeBitmap(indexed, RGB(200, 0, 0), kInk, binary.Out(), 0));
    EXPECT_TRUE(
        PixelsAre(binary, 3, 2, [](int x, int) { return x == 0 ? RGB(200, 0, 0) : RGB(240, 240, 240); }));
}

TEST_F(PixelSearch, CropCutsTheInclusiveArea)
{
    ScopedBitmap source(MakeBitmap24(20, 15, Ground));
    ScopedBitmap part;
    EXPECT_TRUE(CropBitmap(source, 4, 6, 10, 8, part.Out()));
    SIZE size = GetBitmapSize(part);
    EXPECT_EQ(size.cx, 7);
    EXPECT_EQ(size.cy, 3);
    EXPECT_TRUE(PixelsAre(part, 7, 3, [](int x, int y) { return Ground(x + 4, y + 6); }));
}
