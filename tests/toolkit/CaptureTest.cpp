#include "toolkit/Capture.h"
#include "toolkit/WindowSearch.h"

#include "tests/framework/GdiCount.h"
#include "tests/toolkit/TestBitmaps.h"
#include "tests/toolkit/TestWindow.h"
#include "toolkit/GdiHandles.h"
#include "toolkit/Globals.h"

#include <gtest/gtest.h>

namespace {

const WORD kTemplate = 101; // ToolkitTest.rc: 6 x 4, pixel (x, y) = RGB(40 x, 60 y, 200)
const POINT kTemplateAt = {150, 80};

// Every client pixel different; the resource template painted at kTemplateAt.
COLORREF Picture(int x, int y)
{
    int i = x - kTemplateAt.x, j = y - kTemplateAt.y;
    if (i >= 0 && i < 6 && j >= 0 && j < 4)
        return RGB(40 * i, 60 * j, 200);
    return RGB(x & 0xFF, y & 0xFF, 100 + (x >> 8));
}

const COLORREF kBehind = RGB(1, 2, 3);

class Capture : public testing::Test
{
protected:
    void SetUp() override
    {
        m_behind.Settle();
        m_window.Settle();
        m_offset = m_window.ClientOffset();
    }
    void TearDown() override { ScopedBitmap(g_hGameCapture).Reset(); }

    // What the game window shows at game-window point (x, y), inside its client area.
    COLORREF At(int x, int y) const { return Picture(x - m_offset.x, y - m_offset.y); }

    ScopedBitmap m_picture{MakeBitmap24(400, 300, Picture)};
    ScopedBitmap m_plain{MakeBitmap24(600, 500, [](int, int) { return kBehind; })};
    // A window of one colour behind the game window's right and bottom edges.
    TestWindow m_behind{150, 100, 600, 500, m_plain, WS_POPUP};
    TestWindow m_window{200, 150, 320, 240, m_picture, WS_OVERLAPPED | WS_CAPTION};
    POINT m_offset = {};
};

} // namespace

TEST_F(Capture, RecaptureTakesTheOuterRectanglePlusOneColumnAndRow)
{
    ASSERT_TRUE(RecaptureWindowRect(m_window.Handle(), g_hGameCapture));
    SIZE size = GetBitmapSize(g_hGameCapture);
    EXPECT_EQ(size.cx, 321);
    EXPECT_EQ(size.cy, 241);
    EXPECT_EQ(PixelOf(g_hGameCapture, 320, 100), kBehind);
    EXPECT_EQ(PixelOf(g_hGameCapture, 100, 240), kBehind);
    EXPECT_NE(PixelOf(g_hGameCapture, 319, 100), kBehind);

    // The client area shows in the capture at its offset from the outer corner.
    RECT rcClient;
    GetClientRect(m_window.Handle(), &rcClient);
    ScopedBitmap client;
    CropBitmap(g_hGameCapture, m_offset.x, m_offset.y, m_offset.x + rcClient.right - 1,
               m_offset.y + rcClient.bottom - 1, client.Out());
    EXPECT_TRUE(PixelsAre(client, rcClient.right, rcClient.bottom, Picture));

    // While the window keeps its size the capture's bitmap is reused with the new pixels;
    // a new height or width replaces it, and the old one is deleted.
    HBITMAP hOld = g_hGameCapture;
    SetWindowPos(m_window.Handle(), nullptr, 230, 170, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    m_window.Settle();
    RECT rcRead = {};
    ASSERT_TRUE(RecaptureWindowRect(m_window.Handle(), g_hGameCapture, &rcRead));
    EXPECT_EQ(g_hGameCapture, hOld);
    EXPECT_EQ(rcRead.left, 230);
    EXPECT_EQ(rcRead.bottom, 170 + 240);
    EXPECT_EQ(PixelOf(g_hGameCapture, 320, 100), kBehind);
    EXPECT_EQ(PixelOf(g_hGameCapture, m_offset.x + 7, m_offset.y + 9), Picture(7, 9));
    BITMAP bm;
    for (const SIZE& window : {SIZE{320, 250}, SIZE{300, 250}}) {
        SCOPED_TRACE(testing::Message() << "window " << window.cx << " x " << window.cy);
        hOld = g_hGameCapture;
        SetWindowPos(m_window.Handle(), nullptr, 0, 0, window.cx, window.cy, SWP_NOMOVE | SWP_NOZORDER);
        m_window.Settle();
        ASSERT_TRUE(RecaptureWindowRect(m_window.Handle(), g_hGameCapture));
        EXPECT_EQ(GetBitmapSize(g_hGameCapture).cx, window.cx + 1);
        EXPECT_EQ(GetBitmapSize(g_hGameCapture).cy, window.cy + 1);
        EXPECT_EQ(GetObject(hOld, sizeof(bm), &bm), 0);
    }

    // A window that is gone has no rectangle: the old capture goes and nothing takes its place.
    hOld = g_hGameCapture;
    HWND hGone = m_behind.Handle();
    m_behind.Destroy();
    EXPECT_FALSE(RecaptureWindowRect(hGone, g_hGameCapture, &rcRead));
    EXPECT_EQ(g_hGameCapture, nullptr);
    EXPECT_TRUE(IsRectEmpty(&rcRead));
    EXPECT_EQ(GetObject(hOld, sizeof(bm), &bm), 0);
}

TEST_F(Capture, AreasOfTheGameWindowComeFromTheCaptureAndTheDesktopFromTheScreen)
{
    ASSERT_TRUE(RecaptureWindowRect(m_window.Handle(), g_hGameCapture));
    const int x1 = m_offset.x + 10, y1 = m_offset.y + 20;
    ScopedBitmap area;
    EXPECT_TRUE(GrabArea(m_window.Handle(), x1, y1, x1 + 39, y1 + 19, area.Out(), false));
    EXPECT_EQ(GetBitmapSize(area).cx, 40);
    EXPECT_TRUE(PixelsAre(area, 40, 20, [&](int x, int y) { return At(x + x1, y + y1); }));

    // Covering the window changes the screen but not the capture areas are cut from.
    m_behind.Settle();
    SetWindowPos(m_behind.Handle(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    ScopedBitmap again;
    GrabArea(m_window.Handle(), x1, y1, x1 + 39, y1 + 19, again.Out(), false);
    EXPECT_TRUE(PixelsAre(again, 40, 20, [&](int x, int y) { return At(x + x1, y + y1); }));
    m_window.Settle();

    RECT rc;
    GetWindowRect(m_window.Handle(), &rc);
    ScopedBitmap live;
    EXPECT_TRUE(GrabArea(GetDesktopWindow(), rc.left + x1, rc.top + y1, rc.left + x1 + 9, rc.top + y1 + 4,
                         live.Out(), false));
    EXPECT_TRUE(PixelsAre(live, 10, 5, [&](int x, int y) { return At(x + x1, y + y1); }));
}

TEST_F(Capture, WindowSearchesAnswerInWindowCoordinates)
{
    ASSERT_TRUE(RecaptureWindowRect(m_window.Handle(), g_hGameCapture));
    const POINT centre = {m_offset.x + kTemplateAt.x + 3, m_offset.y + kTemplateAt.y + 2};

    POINT pt = {-1, -1};
    EXPECT_TRUE(FindResourceInWindow(m_window.Handle(), kTemplate, &pt, 100, 50, 250, 150, false, false));
    EXPECT_EQ(pt.x, centre.x);
    EXPECT_EQ(pt.y, centre.y);
    pt = {-1, -1};
    EXPECT_TRUE(
        FindResourceInWindowFuzzy(m_window.Handle(), kTemplate, &pt, 100, 50, 250, 150, false, false, 15));
    EXPECT_EQ(pt.x, centre.x);

    // Outside the searched area, or with a template that does not exist: not found, point untouched.
    pt = {-1, -1};
    EXPECT_FALSE(FindResourceInWindow(m_window.Handle(), kTemplate, &pt, 0, 0, 100, 100, false, false));
    EXPECT_FALSE(FindResourceInWindow(m_window.Handle(), 999, &pt, 100, 50, 250, 150, false, false));
    EXPECT_EQ(pt.x, -1);

    ScopedBitmap needle(MakeBitmap24(5, 3, [&](int x, int y) { return At(x + 60, y + 70); }));
    EXPECT_TRUE(FindBitmapInWindow(m_window.Handle(), needle, &pt, 40, 40, 120, 120, false, false));
    EXPECT_EQ(pt.x, 62);
    EXPECT_EQ(pt.y, 71);

    // Within 40 of the template's pixel (1, 1): red 0, 40 or 80 with green 60.
    const COLORREF kSeen = RGB(40, 60, 200);
    EXPECT_EQ(CountColorInArea(m_window.Handle(), kSeen, 100, 50, 250, 150, 0), 1);
    EXPECT_EQ(CountColorInArea(m_window.Handle(), kSeen, 100, 50, 250, 150, 40), 3);
}

TEST_F(Capture, DebugFramesLeaveTheCaptureClean)
{
    // The frame is drawn after the copy: the area is the picture, the window shows green.
    RECT rc;
    GetWindowRect(m_window.Handle(), &rc);
    const int x1 = rc.left + m_offset.x + 30, y1 = rc.top + m_offset.y + 30;
    ScopedBitmap area;
    EXPECT_TRUE(CaptureWindowArea(GetDesktopWindow(), x1, y1, x1 + 19, y1 + 9, area.Out(), true));
    EXPECT_TRUE(PixelsAre(area, 20, 10, [](int x, int y) { return Picture(x + 30, y + 30); }));
    ScopedBitmap after;
    CaptureWindowArea(GetDesktopWindow(), x1, y1, x1 + 19, y1 + 9, after.Out(), false);
    EXPECT_EQ(PixelOf(after, 0, 0), RGB(0, 255, 0));
    EXPECT_EQ(PixelOf(after, 19, 9), RGB(0, 255, 0));
    EXPECT_EQ(PixelOf(after, 5, 5), Picture(35, 35));

    ScopedBitmap canvas(MakeBitmap24(8, 8, [](int, int) { return RGB(0, 0, 0); }));
    DrawFrameOnBitmap(canvas, 1, 1, 6, 5);
    EXPECT_TRUE(PixelsAre(canvas, 8, 8, [](int x, int y) {
        bool bEdge = ((x == 1 || x == 6) && y >= 1 && y <= 5) || ((y == 1 || y == 5) && x >= 1 && x <= 6);
        return bEdge ? RGB(0, 255, 0) : RGB(0, 0, 0);
    }));
}

TEST_F(Capture, AWindowPartlyOffTheScreenIsReadWhereItShowsAndBlackElsewhere)
{
    const int nScreenWidth = GetSystemMetrics(SM_CXSCREEN), nScreenHeight = GetSystemMetrics(SM_CYSCREEN);
    const POINT kPlaces[] = {
        {-8, 100},                                 // a maximised window's edge beyond the left of the screen
        {100, -30},                                // above the top
        {nScreenWidth - 320, 100},                 // touching the right edge
        {nScreenWidth - 200, 100},                 // beyond the right edge
        {100, nScreenHeight - 240},                // touching the bottom edge
        {nScreenWidth - 150, nScreenHeight - 100}, // beyond the bottom-right corner
    };
    for (const POINT& at : kPlaces) {
        SCOPED_TRACE(testing::Message() << "window at " << at.x << "," << at.y);
        SetWindowPos(m_window.Handle(), nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        m_window.Settle();
        ASSERT_TRUE(RecaptureWindowRect(m_window.Handle(), g_hGameCapture));
        RECT rc;
        GetWindowRect(m_window.Handle(), &rc);
        ASSERT_EQ(rc.left, at.x);
        RECT rcClient;
        GetClientRect(m_window.Handle(), &rcClient);
        ScopedBitmap client;
        ASSERT_TRUE(CropBitmap(g_hGameCapture, m_offset.x, m_offset.y, m_offset.x + rcClient.right - 1,
                               m_offset.y + rcClient.bottom - 1, client.Out()));
        EXPECT_TRUE(PixelsAre(client, rcClient.right, rcClient.bottom, [&](int x, int y) {
            const int sx = rc.left + m_offset.x + x, sy = rc.top + m_offset.y + y;
            bool bOnScreen = sx >= 0 && sy >= 0 && sx < nScreenWidth && sy < nScreenHeight;
            return bOnScreen ? Picture(x, y) : RGB(0, 0, 0);
        }));
    }
}

TEST(CaptureAreas, InvertedOrHugeAreasFailWithNoBitmap)
{
    ScopedBitmap source(MakeBitmap24(20, 10, [](int x, int y) { return RGB(x, y, 7); }));
    struct Area
    {
        int x1, y1, x2, y2;
    };
    const Area kBad[] = {
        {5, 5, 4, 8}, {5, 5, 8, 4}, {0, 0, 100000, 5}, {0, 0, 5, 100000}, {-2147483647, 0, 2147483647, 3}};
    for (const Area& a : kBad) {
        SCOPED_TRACE(testing::Message() << a.x1 << "," << a.y1 << "," << a.x2 << "," << a.y2);
        HBITMAP hCut = reinterpret_cast<HBITMAP>(1);
        EXPECT_FALSE(CropBitmap(source, a.x1, a.y1, a.x2, a.y2, &hCut));
        EXPECT_EQ(hCut, nullptr);
    }
    HBITMAP hCapture = reinterpret_cast<HBITMAP>(1);
    EXPECT_FALSE(CaptureWindowArea(GetDesktopWindow(), 10, 10, 9, 20, &hCapture, false));
    EXPECT_EQ(hCapture, nullptr);
    EXPECT_FALSE(CaptureWindowArea(GetDesktopWindow(), 10, 20, 30, 19, &hCapture, false));
    EXPECT_EQ(hCapture, nullptr);

    // A one-pixel area is not inverted.
    ScopedBitmap pixel;
    EXPECT_TRUE(CropBitmap(source, 3, 4, 3, 4, pixel.Out()));
    EXPECT_EQ(PixelOf(pixel, 0, 0), RGB(3, 4, 7));
}

TEST(CaptureAreas, ARecutKeepsItsBitmapWhileTheAreaKeepsItsSize)
{
    ScopedBitmap source(MakeBitmap24(20, 10, [](int x, int y) { return RGB(x, y, 7); }));
    GdiLeakCheck check;
    HBITMAP hCut = nullptr;
    ASSERT_TRUE(RecropBitmap(source, 0, 0, 4, 3, hCut));
    const HBITMAP hFirst = hCut;
    ASSERT_TRUE(RecropBitmap(source, 12, 5, 16, 8, hCut));
    EXPECT_EQ(hCut, hFirst);
    EXPECT_TRUE(PixelsAre(hCut, 5, 4, [](int x, int y) { return RGB(x + 12, y + 5, 7); }));

    // Taller, then wider: a bitmap of the new size each time, the old one freed.
    for (const SIZE& size : {SIZE{5, 5}, SIZE{6, 5}}) {
        SCOPED_TRACE(testing::Message() << size.cx << " x " << size.cy);
        ASSERT_TRUE(RecropBitmap(source, 2, 1, 1 + size.cx, size.cy, hCut));
        EXPECT_EQ(GetBitmapSize(hCut).cx, size.cx);
        EXPECT_EQ(GetBitmapSize(hCut).cy, size.cy);
        EXPECT_TRUE(PixelsAre(hCut, size.cx, size.cy, [](int x, int y) { return RGB(x + 2, y + 1, 7); }));
        EXPECT_EQ(check.Leaked(), 1) << check.Made();
    }

    // A cut that fails leaves no bitmap, the old one freed.
    EXPECT_FALSE(RecropBitmap(source, 5, 5, 4, 8, hCut));
    EXPECT_EQ(hCut, nullptr);
    EXPECT_EQ(check.Leaked(), 0) << check.Made();
}
