#include "toolkit/Geometry.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(Geometry, CentresOfInclusiveRectangles)
{
    struct Case
    {
        int l, t, r, b;
        POINT centre;
    } cases[] = {{10, 20, 13, 25, {12, 23}},
                 {10, 20, 14, 26, {12, 23}},
                 {5, 5, 5, 5, {5, 5}},
                 {-4, -4, -1, -1, {-2, -2}}};
    for (const Case& c : cases) {
        POINT pt = RectCentre(c.l, c.t, c.r, c.b);
        EXPECT_EQ(pt.x, c.centre.x) << c.l << "," << c.t << "," << c.r << "," << c.b;
        EXPECT_EQ(pt.y, c.centre.y) << c.l << "," << c.t << "," << c.r << "," << c.b;
    }
}

TEST(Geometry, PointsRectanglesAndDistances)
{
    for (POINT pt : {POINT{2, 3}, POINT{8, 3}, POINT{2, 9}, POINT{8, 9}, POINT{5, 6}})
        EXPECT_TRUE(PointInRect(2, 3, 8, 9, pt.x, pt.y)) << pt.x << "," << pt.y;
    for (POINT pt : {POINT{1, 3}, POINT{9, 3}, POINT{2, 2}, POINT{2, 10}})
        EXPECT_FALSE(PointInRect(2, 3, 8, 9, pt.x, pt.y)) << pt.x << "," << pt.y;

    EXPECT_TRUE(RectsEqual(1, 2, 3, 4, 1, 2, 3, 4));
    EXPECT_FALSE(RectsEqual(1, 2, 3, 4, 1, 2, 3, 5));
    EXPECT_TRUE(PointsEqual(-1, -1, -1, -1));
    EXPECT_FALSE(PointsEqual(0, 1, 1, 0));
    EXPECT_EQ(Distance(0, 0, 3, 4), 5.0f);
    EXPECT_EQ(Distance(1, 1, 2, 2), static_cast<float>(std::sqrt(2.0)));

    RECT rc;
    EXPECT_EQ(NormalizeRect(&rc, 5, 7, 15, 27), &rc);
    EXPECT_EQ(rc.left, 0);
    EXPECT_EQ(rc.top, 0);
    EXPECT_EQ(rc.right, 10);
    EXPECT_EQ(rc.bottom, 20);
    OffsetRectX(&rc, 1, 2, 3, 4, 10);
    EXPECT_TRUE(RectsEqual(rc.left, rc.top, rc.right, rc.bottom, 11, 2, 13, 4));
    OffsetRectY(&rc, 1, 2, 3, 4, -10);
    EXPECT_TRUE(RectsEqual(rc.left, rc.top, rc.right, rc.bottom, 1, -8, 3, -6));
}

TEST(Geometry, WindowsClimbToTheirTopLevelAndOffsetByTheOuterCorner)
{
    HWND hTop =
        CreateWindowEx(0, "STATIC", "top", WS_POPUP, 100, 50, 200, 150, nullptr, nullptr, nullptr, nullptr);
    HWND hChild = CreateWindowEx(0, "STATIC", "", WS_CHILD, 0, 0, 50, 50, hTop, nullptr, nullptr, nullptr);
    HWND hGrandChild =
        CreateWindowEx(0, "STATIC", "", WS_CHILD, 0, 0, 10, 10, hChild, nullptr, nullptr, nullptr);
    ASSERT_TRUE(hGrandChild);
    EXPECT_EQ(GetTopLevelAncestor(hGrandChild), hTop);
    EXPECT_EQ(GetTopLevelAncestor(hTop), hTop);
    EXPECT_EQ(GetTopLevelAncestor(GetDesktopWindow()), GetDesktopWindow());
    EXPECT_EQ(GetTopLevelAncestor(nullptr), nullptr);

    POINT pt = WindowToScreen(hTop, 7, 9);
    EXPECT_EQ(pt.x, 107);
    EXPECT_EQ(pt.y, 59);
    DestroyWindow(hTop);
}
