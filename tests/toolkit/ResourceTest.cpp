/*
 * Checks that bitmap resources load by number, that a part can be cut from one, and that a
 * resource can be located inside a larger bitmap. The expected pixels come from a colour formula,
 * so each check compares every pixel and not only the size. A missing resource number gives null
 * from both loaders and a failed search.
 */
#include "toolkit/Capture.h"
#include "toolkit/WindowSearch.h"

#include "tests/toolkit/TestBitmaps.h"
#include "toolkit/GdiHandles.h"

#include <gtest/gtest.h>

namespace {

const WORD kTemplate = 101; // ToolkitTest.rc
const WORD kMissing = 999;

COLORREF TemplatePixel(int x, int y)
{
    // Expected colour of the template at (x, y); over its 6 x 4 pixels red reaches 200 and green
    // 180, so no channel overflows a byte.
    return RGB(40 * x, 60 * y, 200);
}

} // namespace

TEST(Resources, TemplatesLoadByNumberAndPartsCut)
{
    ScopedBitmap whole(LoadBitmapResource(kTemplate));
    ASSERT_TRUE(whole);
    SIZE size = GetBitmapSize(whole);
    EXPECT_EQ(size.cx, 6);
    EXPECT_EQ(size.cy, 4);
    EXPECT_TRUE(PixelsAre(whole, 6, 4, TemplatePixel));

    // A 3 x 3 result from (2, 1, 4, 3) shows that both corners are inclusive: columns 2..4 and
    // rows 1..3.
    ScopedBitmap part(LoadBitmapPart(2, 1, 4, 3, kTemplate));
    size = GetBitmapSize(part);
    EXPECT_EQ(size.cx, 3);
    EXPECT_EQ(size.cy, 3);
    EXPECT_TRUE(PixelsAre(part, 3, 3, [](int x, int y) { return TemplatePixel(x + 2, y + 1); }));

    EXPECT_EQ(LoadBitmapResource(kMissing), nullptr);
    EXPECT_EQ(LoadBitmapPart(0, 0, 1, 1, kMissing), nullptr);
}

TEST(Resources, FindResourceInBitmapGivesTheCentreInTheHaystack)
{
    // The template fills columns 11..16 and rows 5..8, so its centre is (11 + 6 / 2, 5 + 4 / 2) =
    // (14, 7).
    ScopedBitmap hay(MakeBitmap24(30, 20, [](int x, int y) {
        return x >= 11 && x < 17 && y >= 5 && y < 9 ? TemplatePixel(x - 11, y - 5) : RGB(0, 0, 0);
    }));
    POINT pt = {-1, -1};
    EXPECT_TRUE(FindResourceInBitmap(hay, kTemplate, &pt));
    EXPECT_EQ(pt.x, 14);
    EXPECT_EQ(pt.y, 7);

    pt = {-1, -1};
    EXPECT_FALSE(FindResourceInBitmap(hay, kMissing, &pt));
    // A failed search leaves the point as it was.
    EXPECT_EQ(pt.x, -1);
}
