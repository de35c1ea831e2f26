#include "screen/BrowserWindow.h"

#include <cstring>

#include "screen/WindowFinder.h"

namespace {

const int kPageWidth = 848;
const int kPageHeight = 600;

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
    if (!IsChromiumWindow(hWnd))
        return;
    int nTargetHeight = kPageHeight;
    HWND hPage = FindChildByClass(hWnd, "Chrome_RenderWidgetHostHWND", false);
    if (!hPage) {
        // Edge's page holds its own header, so the game's height is counted from the home
        // icon, which sits at a fixed height inside the game.
        hPage = FindChildByClass(hWnd, "Windows.UI.Core.CoreWindow", false);
        if (!hPage)
            return;
        RECT rcPage;
        GetWindowRect(hPage, &rcPage);
        nTargetHeight = ptHomeIcon.y + nWindowTop - rcPage.top + 520;
    }
    RECT rcPage, rcWindow;
    GetWindowRect(hPage, &rcPage);
    GetWindowRect(hWnd, &rcWindow);
    int nFitWidth = Width(rcWindow) - Width(rcPage) + kPageWidth;
    const UINT kFlags = SWP_NOMOVE | SWP_NOZORDER | SWP_NOOWNERZORDER;
    if (Height(rcPage) != nTargetHeight)
        SetWindowPos(hWnd, nullptr, 0, 0, nFitWidth + 5, Height(rcWindow) - Height(rcPage) + nTargetHeight,
                     kFlags);
    else if (Width(rcPage) != kPageWidth)
        SetWindowPos(hWnd, nullptr, 0, 0, nFitWidth, Height(rcWindow), kFlags);
}
