/*
 * Test windows that show an owned bitmap 1:1. Every window, frame or child, stores its
 * PictureWindow pointer at creation and routes WM_PAINT back to it. There a child copies the
 * frame's picture from its own offset. GreyWindow fills a bitmap of its size with grey and shows
 * it in front through a PictureWindow.
 */
#include "tests/screen/PictureWindow.h"

#include "toolkit/GdiHandles.h"
#include "toolkit/Wait.h"

namespace {

void RegisterClassOnce(const char* pszClass, WNDPROC pfnWndProc)
{
    WNDCLASSA wc = {};
    // A class already registered under this name is kept as it is, with its own window procedure.
    if (GetClassInfoA(GetModuleHandleA(nullptr), pszClass, &wc))
        return;
    wc.lpfnWndProc = pfnWndProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.lpszClassName = pszClass;
    RegisterClassA(&wc);
}

} // namespace

PictureWindow::PictureWindow(const char* pszClass, const char* pszTitle, RECT rc, DWORD dwStyle)
    : m_hWnd(nullptr), m_hPicture(nullptr)
{
    RegisterClassOnce(pszClass, WndProc);
    // Passing this as the creation parameter lets WndProc tie the window to this object from
    // WM_NCCREATE on.
    m_hWnd = CreateWindowExA(0, pszClass, pszTitle, dwStyle, rc.left, rc.top, rc.right - rc.left,
                             rc.bottom - rc.top, nullptr, nullptr, GetModuleHandleA(nullptr), this);
    WaitPumping(100);
}

PictureWindow::~PictureWindow()
{
    DestroyWindow(m_hWnd);
    DeleteObject(m_hPicture);
    WaitPumping(20);
}

void PictureWindow::Show(HBITMAP hPicture)
{
    DeleteObject(m_hPicture);
    m_hPicture = hPicture;
    // RDW_ALLCHILDREN makes page children repaint too, and RDW_UPDATENOW paints them before the
    // call returns.
    RedrawWindow(m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    WaitPumping(100);
}

HWND PictureWindow::AddChild(const char* pszClass, RECT rc)
{
    RegisterClassOnce(pszClass, WndProc);
    // The child is given the same object, so its paints read the frame's picture.
    HWND hChild = CreateWindowExA(0, pszClass, "", WS_CHILD | WS_VISIBLE, rc.left, rc.top, rc.right - rc.left,
                                  rc.bottom - rc.top, m_hWnd, nullptr, GetModuleHandleA(nullptr), this);
    WaitPumping(100);
    return hChild;
}

void PictureWindow::Raise()
{
    SetWindowPos(m_hWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
    SetForegroundWindow(m_hWnd);
    WaitPumping(100);
}

void PictureWindow::Paint(HWND hWnd)
{
    PAINTSTRUCT ps;
    HDC hDC = BeginPaint(hWnd, &ps);
    if (m_hPicture) {
        // A child shows the part of the frame's picture that it covers.
        POINT offset = {0, 0};
        // Maps the child's origin into frame client coordinates: a child at (0, 50) copies from
        // row 50 of the picture.
        MapWindowPoints(hWnd, m_hWnd, &offset, 1);
        MemoryDC memory(hDC);
        SelectedObject picture(memory, m_hPicture);
        BitBlt(hDC, 0, 0, 4000, 4000, memory, offset.x, offset.y, SRCCOPY);
    }
    EndPaint(hWnd, &ps);
}

LRESULT CALLBACK PictureWindow::WndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto* pCreate = reinterpret_cast<CREATESTRUCTA*>(lParam);
        // Messages that come before WM_NCCREATE find no pointer and go to DefWindowProcA.
        SetWindowLongPtrA(hWnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(pCreate->lpCreateParams));
    }
    auto* pWindow = reinterpret_cast<PictureWindow*>(GetWindowLongPtrA(hWnd, GWLP_USERDATA));
    if (pWindow) {
        switch (message) {
        case WM_PAINT:
            pWindow->Paint(hWnd);
            return 0;
        case WM_ERASEBKGND:
            // Claims the erase so that no background fill is drawn before the picture.
            return 1;
        }
    }
    return DefWindowProcA(hWnd, message, wParam, lParam);
}

GreyWindow::GreyWindow(const RECT& rc) : m_window("QvCover", "Cover", rc)
{
    const int nWidth = rc.right - rc.left, nHeight = rc.bottom - rc.top;
    WindowDC screen(nullptr);
    MemoryDC memory(screen);
    HBITMAP hPicture = CreateCompatibleBitmap(screen, nWidth, nHeight);
    {
        SelectedObject picture(memory, hPicture);
        const RECT rcAll = {0, 0, nWidth, nHeight};
        // The brush is a stock object and is not deleted; the bitmap is deselected at the end of
        // the block, before Show takes ownership of it.
        FillRect(memory, &rcAll, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
    }
    m_window.Show(hPicture);
    m_window.Raise();
}
