#include "screen/BrowserWindow.h"

#include <algorithm>
#include <cstring>

#include "screen/WindowFinder.h"

namespace {

const int kPageWidth = 848;
const int kPageHeight = 600;
// A page smaller than this is not laid out yet: a restoring window's page is 1 x 1 for a while.
const int kMinPageSide = 100;

struct ClassName
{
    explicit ClassName(HWND hWnd) { GetClassNameA(hWnd, sz, sizeof(sz)); }
    bool Contains(const char* pszPart) const { return strstr(sz, pszPart) != nullptr; }
    char sz[100] = "";
};

// The new Edge runs inside a generic application frame; its page child names it.
bool IsEdgeFrame(HWND hWnd, const ClassName& name)
{
    return name.Contains("ApplicationFrameWindow") && FindChildByText(hWnd, "Microsoft Edge", false);
}

void SendKey(WORD nKey, DWORD dwFlags)
{
    INPUT input = {};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = nKey;
    input.ki.dwFlags = dwFlags;
    SendInput(1, &input, sizeof(input));
}

int Width(const RECT& rc)
{
    return rc.right - rc.left;
}

int Height(const RECT& rc)
{
    return rc.bottom - rc.top;
}

// Sets the window to the size, no larger than the work area of its monitor, and moves it back
// inside that work area when the size would take it past an edge.
void SizeWithinWorkArea(HWND hWnd, const RECT& rcWindow, int nWidth, int nHeight)
{
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof(monitor);
    if (!GetMonitorInfo(MonitorFromWindow(hWnd, MONITOR_DEFAULTTONEAREST), &monitor))
        return;
    const RECT& rcWork = monitor.rcWork;
    nWidth = std::min(nWidth, Width(rcWork));
    nHeight = std::min(nHeight, Height(rcWork));
    const LONG x = std::max<LONG>(rcWork.left, std::min<LONG>(rcWindow.left, rcWork.right - nWidth));
    const LONG y = std::max<LONG>(rcWork.top, std::min<LONG>(rcWindow.top, rcWork.bottom - nHeight));
    UINT nFlags = SWP_NOZORDER | SWP_NOOWNERZORDER;
    if (x == rcWindow.left && y == rcWindow.top)
        nFlags |= SWP_NOMOVE;
    SetWindowPos(hWnd, nullptr, x, y, nWidth, nHeight, nFlags);
}

} // namespace

bool IsBrowserWindow(HWND hWnd)
{
    ClassName name(hWnd);
    return name.Contains("IEFrame") || name.Contains("Chrome_WidgetWin_1") ||
           name.Contains("MozillaWindowClass") || IsEdgeFrame(hWnd, name);
}

bool IsChromiumWindow(HWND hWnd)
{
    ClassName name(hWnd);
    return name.Contains("Chrome_WidgetWin_1") || IsEdgeFrame(hWnd, name);
}

void SendZoomReset()
{
    const WORD kKeyZero = 0x30;
    SendKey(VK_CONTROL, 0);
    SendKey(kKeyZero, 0);
    SendKey(kKeyZero, KEYEVENTF_KEYUP);
    SendKey(VK_CONTROL, KEYEVENTF_KEYUP);
}

void FitChromiumPage(HWND hWnd, LONG nWindowTop, POINT ptHomeIcon)
{
    // A hidden, minimised or maximised window is the user's; one that is still changing shows
    // a page that is not laid out yet.
    if (!IsWindowVisible(hWnd) || IsIconic(hWnd) || IsZoomed(hWnd) || !IsChromiumWindow(hWnd))
        return;
    int nTargetHeight = kPageHeight;
    HWND hPage = FindChildByClass(hWnd, "Chrome_RenderWidgetHostHWND", false);
    if (!hPage) {
        // Edge's page holds its own header, so the game's height is counted from the home
        // icon, which sits at a fixed height inside the game.
        hPage = FindChildByClass(hWnd, "Windows.UI.Core.CoreWindow", false);
        RECT rcPage;
        if (!hPage || !GetWindowRect(hPage, &rcPage))
            return;
        nTargetHeight = ptHomeIcon.y + nWindowTop - rcPage.top + 520;
    }
    RECT rcPage, rcWindow;
    if (!GetWindowRect(hPage, &rcPage) || !GetWindowRect(hWnd, &rcWindow) || Width(rcPage) < kMinPageSide ||
        Height(rcPage) < kMinPageSide)
        return;
    int nFitWidth = Width(rcWindow) - Width(rcPage) + kPageWidth;
    if (Height(rcPage) != nTargetHeight)
        SizeWithinWorkArea(hWnd, rcWindow, nFitWidth + 5, Height(rcWindow) - Height(rcPage) + nTargetHeight);
    else if (Width(rcPage) != kPageWidth)
        SizeWithinWorkArea(hWnd, rcWindow, nFitWidth, Height(rcWindow));
}
