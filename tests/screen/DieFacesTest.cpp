// The pixel work of the single-player dice reader: markers, their grouping, pip pixels,
// pip clusters and the value rule.

#include <gtest/gtest.h>

#include <vector>

#include "screen/AreaImage.h"
#include "screen/DieFaces.h"
#include "tests/screen/MarkerReference.h"
#include "tests/screen/PaintedCapture.h"
#include "toolkit/Capture.h"
#include "toolkit/GdiHandles.h"
#include "toolkit/Globals.h"
#include "toolkit/WindowSearch.h"

namespace {

const COLORREF kFace = RGB(222, 219, 198);
const COLORREF kFelt = RGB(18, 84, 52);

// A 24-bit image of w x h in one colour.
HBITMAP MakeImage(int w, int h, COLORREF cr)
{
    MakeBlankCapture(w, h, cr);
    return TakeCapture();
}

// The bitmap's pixels as an image; the bitmap is deleted.
bool ImageOf(HBITMAP hBitmap, DibImage& image)
{
    ScopedBitmap bitmap(hBitmap);
    return image.CreateFromHBITMAP(bitmap);
}

std::vector<POINT> Points(std::initializer_list<POINT> points)
{
    return std::vector<POINT>(points);
}

// Markers of the reader's own form: the 5 x 5 rectangle about each centre.
std::vector<RECT> MarkersAt(const std::vector<POINT>& centres)
{
    std::vector<RECT> markers;
    for (POINT p : centres)
        markers.push_back(RECT{p.x - 2, p.y - 2, p.x + 2, p.y + 2});
    return markers;
}

bool SameRects(const std::vector<RECT>& a, const std::vector<RECT>& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); i++) {
        if (!EqualRect(&a[i], &b[i]))
            return false;
    }
    return true;
}

} // namespace

TEST(DieFacesTest, PipClustersJoinWithinTheThresholdInOnePassPerCluster)
{
    struct Case
    {
        std::vector<POINT> points;
        int nExpected;
    };
    const Case kCases[] = {
        {Points({}), 0},
        {Points({{0, 0}, {7, 0}}), 1},
        {Points({{0, 0}, {5, 5}}), 2},          // 7.07 apart
        {Points({{0, 0}, {12, 0}, {6, 0}}), 2}, // (12,0) is passed before (6,0) joins
        {Points({{0, 0}, {6, 0}, {12, 0}}), 1},
        {Points({{3, 3}, {30, 3}, {3, 30}, {30, 30}, {4, 4}}), 4},
    };
    for (const Case& c : kCases) {
        std::vector<POINT> points = c.points;
        EXPECT_EQ(CountPipClusters(points, 7), c.nExpected) << "case with " << c.points.size() << " points";
        ASSERT_EQ(points.size(), c.points.size());
        for (size_t i = 0; i < points.size(); i++)
            EXPECT_TRUE(points[i].x == c.points[i].x && points[i].y == c.points[i].y)
                << "caller's list changed";
    }
}

TEST(DieFacesTest, PixelsNotOfAColourAreAppendedInReadingOrder)
{
    DibImage white;
    ASSERT_TRUE(ImageOf(MakeImage(2, 2, RGB(255, 255, 255)), white));
    std::vector<POINT> out = {{9, 9}};
    CollectPixelsNotColor(white, RGB(255, 255, 255), out);
    ASSERT_EQ(out.size(), 1u);

    MakeBlankCapture(3, 2, RGB(255, 255, 255));
    PaintPatch(1, 1, 1, 1, RGB(255, 255, 254));
    PaintPatch(2, 0, 2, 0, RGB(0, 0, 0));
    DibImage image;
    ASSERT_TRUE(ImageOf(TakeCapture(), image));
    CollectPixelsNotColor(image, RGB(255, 255, 255), out);
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[1].x, 2);
    EXPECT_EQ(out[1].y, 0);
    EXPECT_EQ(out[2].x, 1);
    EXPECT_EQ(out[2].y, 1);

    // An image with a palette gives nothing.
    BYTE bits[8] = {0xC0, 0, 0, 0, 0xC0, 0, 0, 0};
    DibImage mono;
    ASSERT_TRUE(ImageOf(CreateBitmap(2, 2, 1, 1, bits), mono));
    std::vector<POINT> none;
    CollectPixelsNotColor(mono, RGB(255, 255, 255), none);
    CollectPixelsNotColor(mono, RGB(0, 0, 0), none);
    EXPECT_TRUE(none.empty());
}

TEST(DieFacesTest, ValueRule)
{
    // Index: number of clusters 0..8.
    const int kWithCentre[] = {0, 1, 3, 3, 5, 5, 5, 0, 0};
    const int kWithoutCentre[] = {0, 0, 2, 4, 4, 6, 6, 6, 0};
    for (int n = 0; n <= 8; n++) {
        EXPECT_EQ(PipPatternValue(true, n), kWithCentre[n]) << "centre pip, " << n << " clusters";
        EXPECT_EQ(PipPatternValue(false, n), kWithoutCentre[n]) << "no centre pip, " << n << " clusters";
    }
}

TEST(DieFacesTest, MarkersGroupByCentresCloserThanEleven)
{
    // A 3 x 3 grid at 5-pixel steps spans 10 from centre to centre: a box of 14 x 14.
    std::vector<POINT> grid;
    for (int y = 0; y < 3; y++)
        for (int x = 0; x < 3; x++)
            grid.push_back({10 + 5 * x, 10 + 5 * y});
    std::vector<RECT> faces = GroupFaceMarkers(MarkersAt(grid));
    ASSERT_EQ(faces.size(), 1u);
    EXPECT_TRUE(SameRects(faces, {RECT{8, 8, 22, 22}}));

    struct Case
    {
        std::vector<POINT> centres;
        std::vector<RECT> faces;
    };
    const Case kCases[] = {
        {{{10, 10}, {21, 10}}, {{8, 8, 12, 12}, {19, 8, 23, 12}}}, // 11 apart: two faces
        {{{10, 10}, {20, 10}}, {{8, 8, 22, 12}}},                  // 10 apart: one
        // The second marker lies 10 from the third, which joins the first face after the
        // second was passed: the second starts a face of its own.
        {{{10, 10}, {30, 10}, {20, 10}, {40, 10}}, {{8, 8, 22, 12}, {28, 8, 42, 12}}},
        {{}, {}},
    };
    for (const Case& c : kCases)
        EXPECT_TRUE(SameRects(GroupFaceMarkers(MarkersAt(c.centres)), c.faces))
            << c.centres.size() << " markers";
}

// The scan that goes on after each match finds what searching again from the top-left
// after framing each match finds, in the same order.
TEST(DieFacesTest, MarkerScanMatchesTheSearchRepeatedFromTheTop)
{
    MakeBlankCapture(120, 70, kFelt);
    PaintPatch(4, 6, 38, 40, kFace);  // a plain face
    PaintPatch(60, 3, 98, 37, kFace); // a face with pips in it
    PaintPatch(66, 9, 70, 13, RGB(27, 24, 12));
    PaintPatch(77, 18, 81, 22, RGB(27, 24, 12));
    PaintPatch(88, 27, 92, 31, RGB(27, 24, 12));
    PaintPatch(100, 50, 116, 55, RGB(200, 200, 180)); // within 50 of the face colour
    AreaImage scanned;
    ASSERT_TRUE(scanned.Grab(nullptr, RECT{0, 0, 119, 69}));
    std::vector<RECT> markers = FindFaceMarkers(scanned);
    EXPECT_GT(markers.size(), 40u);
    EXPECT_TRUE(SameRects(markers, SearchedFromTheTop(TakeCapture())));
}
