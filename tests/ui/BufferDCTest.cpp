// Buffered painting: drawing goes to an off-screen bitmap of the client size and reaches
// the window in one copy when the buffer DC goes.

#include "ui/BufferDC.h"

#include "tests/framework/GdiCount.h"

#include <gtest/gtest.h>

namespace {

const int kWidth = 120, kHeight = 80;

// Filled by PaintProc while WM_PAINT runs and read by the test after UpdateWindow returns.
struct PaintRecord
{
    bool bPainted = false;
    bool bDrawsOffScreen = false; // the DC's handles are not the paint DC's
    SIZE buffer = {};             // the bitmap selected into the DC while painting
    bool bKeptAfterRestore = false;
};
// Global, because the window procedure is a plain function with no object to reach.
PaintRecord g_record;

LRESULT CALLBACK PaintProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_PAINT)
        return DefWindowProcA(hWnd, message, wParam, lParam);
    // The buffer DC's destructor at the end of this scope copies the buffer to the window.
    CBufferDC dc(CWnd::FromHandle(hWnd));
    HBITMAP hBuffer = static_cast<HBITMAP>(GetCurrentObject(dc, OBJ_BITMAP));
    BITMAP bm = {};
    GetObjectA(hBuffer, sizeof(bm), &bm);
    g_record.buffer = SIZE{bm.bmWidth, bm.bmHeight};
    // A memory DC has no window, so WindowFromDC not returning hWnd, with both DC handles the
    // same, shows drawing goes off-screen.
    g_record.bDrawsOffScreen = dc.m_hDC == dc.m_hAttribDC && WindowFromDC(dc.m_hDC) != hWnd;

    HBRUSH hRed = CreateSolidBrush(RGB(200, 0, 0));
    HBRUSH hGreen = CreateSolidBrush(RGB(0, 160, 0));
    RECT rcLeft = {0, 0, kWidth / 2, kHeight}, rcRight = {kWidth / 2, 0, kWidth, kHeight};
    FillRect(dc, &rcLeft, hRed);
    // Restoring the DC must leave the buffer bitmap selected, or later drawing would miss it.
    int nSaved = SaveDC(dc);
    FillRect(dc, &rcRight, hGreen);
    RestoreDC(dc, nSaved);
    g_record.bKeptAfterRestore = GetCurrentObject(dc, OBJ_BITMAP) == hBuffer;
    DeleteObject(hRed);
    DeleteObject(hGreen);
    g_record.bPainted = true;
    return 0;
}

} // namespace

TEST(BufferDCTest, PaintingReachesTheWindowFromTheClientSizedBuffer)
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = PaintProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "QvBufferDCTest";
    RegisterClassA(&wc);
    HWND hWnd = CreateWindowExA(WS_EX_TOPMOST, wc.lpszClassName, "", WS_POPUP | WS_VISIBLE, 100, 100, kWidth,
                                kHeight, nullptr, nullptr, wc.hInstance, nullptr);
    ASSERT_NE(hWnd, nullptr);
    // With no erase requested, UpdateWindow sends WM_PAINT directly, so g_record is filled when it
    // returns.
    InvalidateRect(hWnd, nullptr, FALSE);
    UpdateWindow(hWnd);

    EXPECT_TRUE(g_record.bPainted);
    EXPECT_TRUE(g_record.bDrawsOffScreen);
    EXPECT_EQ(g_record.buffer.cx, kWidth);
    EXPECT_EQ(g_record.buffer.cy, kHeight);
    EXPECT_TRUE(g_record.bKeptAfterRestore);

    HDC hScreen = GetDC(nullptr);
    // A WS_POPUP window has no border, so client (10, 40) lies at screen (110, 140), in the red
    // left half. x = 210 falls in the green right half. WS_EX_TOPMOST keeps other windows from
    // covering these pixels.
    EXPECT_EQ(GetPixel(hScreen, 100 + 10, 100 + 40), RGB(200, 0, 0));
    EXPECT_EQ(GetPixel(hScreen, 100 + kWidth - 10, 100 + 40), RGB(0, 160, 0));
    ReleaseDC(nullptr, hScreen);

    // Fifty repaints must free every brush and buffer made; Made() is printed only if the check
    // fails.
    GdiLeakCheck check;
    for (int i = 0; i < 50; i++) {
        InvalidateRect(hWnd, nullptr, FALSE);
        UpdateWindow(hWnd);
    }
    EXPECT_EQ(check.Leaked(), 0) << check.Made();
    DestroyWindow(hWnd);
}
