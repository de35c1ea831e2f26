// Another program's window, for the tests that lay one over the game: a standard dialog (class
// "#32770", as every message box and Open or Save dialog is), a window of a class named as
// another toolkit names its windows, a plain window, or a browser frame that shows no game.
//
//   OtherProgram dialog|qt|wpf|plain|browser LEFT TOP RIGHT BOTTOM [topmost]
//
// The rectangle is in screen pixels, right and bottom exclusive. The window shows without
// taking activation, titled "Other program" (the browser "New Tab - Other Browser"), and
// stays until it is sent WM_CLOSE or the process ends.

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

struct Kind
{
    const char* pszName;
    const char* pszClass; // null: a standard dialog
};

const Kind kKinds[] = {
    {"dialog", nullptr},
    {"qt", "Qt5QWindowIcon"},
    {"wpf", "HwndWrapper[Other;;abc]"},
    {"plain", "OtherProgramWindow"},
    {"browser", "Chrome_WidgetWin_1"},
};

const char* const kTitle = "Other program";
const char* const kBrowserTitle = "New Tab - Other Browser";

LRESULT CALLBACK WindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DESTROY)
        PostQuitMessage(0);
    return DefWindowProcA(hWnd, message, wParam, lParam);
}

INT_PTR CALLBACK DialogProc(HWND hWnd, UINT message, WPARAM, LPARAM)
{
    if (message == WM_CLOSE) {
        DestroyWindow(hWnd);
        return TRUE;
    }
    if (message == WM_DESTROY)
        PostQuitMessage(0);
    return FALSE;
}

// A caption-only dialog from a template in memory; its place and size are set afterwards.
HWND CreateStandardDialog()
{
    alignas(DWORD) WORD words[64] = {};
    auto* pTemplate = reinterpret_cast<DLGTEMPLATE*>(words);
    pTemplate->style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    pTemplate->dwExtendedStyle = WS_EX_NOACTIVATE;
    // After the header: no menu, the standard class, then the title in UTF-16.
    WORD* pWord = reinterpret_cast<WORD*>(pTemplate + 1);
    *pWord++ = 0;
    *pWord++ = 0;
    for (const char* p = kTitle; *p; ++p)
        *pWord++ = static_cast<WORD>(*p);
    *pWord = 0;
    return CreateDialogIndirectParamA(GetModuleHandleA(nullptr), pTemplate, nullptr, DialogProc, 0);
}

HWND CreateClassWindow(const char* pszClass, bool bBrowser)
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = WindowProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(bBrowser ? WHITE_BRUSH : GRAY_BRUSH));
    wc.lpszClassName = pszClass;
    RegisterClassA(&wc);
    return CreateWindowExA(bBrowser ? 0 : WS_EX_NOACTIVATE | WS_EX_TOOLWINDOW, pszClass,
                           bBrowser ? kBrowserTitle : kTitle, bBrowser ? WS_OVERLAPPEDWINDOW : WS_POPUP, 0, 0,
                           10, 10, nullptr, nullptr, wc.hInstance, nullptr);
}

} // namespace

int main(int argc, char** argv)
{
    const Kind* pKind = nullptr;
    for (const Kind& kind : kKinds) {
        if (argc > 1 && !std::strcmp(argv[1], kind.pszName))
            pKind = &kind;
    }
    if (!pKind || argc < 6) {
        std::fprintf(stderr,
                     "usage: OtherProgram dialog|qt|wpf|plain|browser LEFT TOP RIGHT BOTTOM [topmost]\n");
        return 1;
    }
    const RECT rc = {std::atol(argv[2]), std::atol(argv[3]), std::atol(argv[4]), std::atol(argv[5])};
    const bool bTopmost = argc > 6 && !std::strcmp(argv[6], "topmost");
    const bool bBrowser = !std::strcmp(pKind->pszName, "browser");

    const HWND hWnd = pKind->pszClass ? CreateClassWindow(pKind->pszClass, bBrowser) : CreateStandardDialog();
    if (!hWnd)
        return 1;
    SetWindowPos(hWnd, bTopmost ? HWND_TOPMOST : HWND_TOP, rc.left, rc.top, rc.right - rc.left,
                 rc.bottom - rc.top, SWP_NOACTIVATE | SWP_SHOWWINDOW);
    UpdateWindow(hWnd);

    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0)
        DispatchMessageA(&msg);
    return 0;
}
