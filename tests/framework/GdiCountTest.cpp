/*
 * Checks the counter: each making call raises Leaked by one and appears by name in Made, each
 * matching free lowers it, and a failed free leaves the handle counted.
 */
#include "tests/framework/GdiCount.h"

#include "framework/Gdi.h"

#include <gtest/gtest.h>

namespace {

// Each way of making a handle is seen as a leak until its own way of freeing it runs.
TEST(GdiLeakCheck, SeesEveryHandleMadeUntilItIsFreed)
{
    GdiLeakCheck check;
    HDC hScreen = ::GetDC(nullptr);
    HDC hMemory = ::CreateCompatibleDC(hScreen);
    HBITMAP hBitmap = ::CreateCompatibleBitmap(hScreen, 4, 4);
    HBRUSH hBrush = ::CreateSolidBrush(RGB(1, 2, 3));
    CFont font;
    // CFont::CreateFont is counted under CreateFontA, the name Made reports for it.
    font.CreateFont(12, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
    EXPECT_EQ(check.Leaked(), 5);
    EXPECT_EQ(
        check.Made(),
        "still alive: CreateCompatibleBitmap x1, CreateCompatibleDC x1, CreateFontA x1, CreateSolidBrush x1, "
        "GetDC x1");

    font.DeleteObject();
    ::DeleteObject(hBrush);
    ::DeleteObject(hBitmap);
    ::DeleteDC(hMemory);
    // Only the screen DC is left; ReleaseDC, not DeleteDC, is what frees it.
    EXPECT_EQ(check.Leaked(), 1);
    ::ReleaseDC(nullptr, hScreen);
    EXPECT_EQ(check.Leaked(), 0) << check.Made();
}

TEST(GdiLeakCheck, AFailedFreeKeepsTheHandleCounted)
{
    GdiLeakCheck check;
    HBITMAP hBitmap = ::CreateBitmap(2, 2, 1, 1, nullptr);
    // Releasing a bitmap handle as a DC fails, so the wrapper keeps the bitmap's entry.
    EXPECT_FALSE(::ReleaseDC(nullptr, reinterpret_cast<HDC>(hBitmap)));
    EXPECT_EQ(check.Leaked(), 1);
    ::DeleteObject(hBitmap);
    EXPECT_EQ(check.Leaked(), 0);
}

} // namespace
