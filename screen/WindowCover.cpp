#include "screen/WindowCover.h"

#include "screen/WindowFinder.h"

namespace {

// The shell, docks and tool windows never cover a page that the user can play on; our own
// windows are over the capture whatever their class.
bool CountsAsCover(HWND hWnd)
{
    DWORD dwProcess = 0;
    GetWindowThreadProcessId(hWnd, &dwProcess);
    if (dwProcess == GetCurrentProcessId())
        return true;
    char szClass[100] = "";
    GetClassNameA(hWnd, szClass, sizeof(szClass));
    return !IsSkippedClass(szClass);
}

} // namespace

bool IsAbove(HWND hWnd, HWND hBelow)
{
    for (HWND h = GetWindow(hBelow, GW_HWNDPREV); h; h = GetWindow(h, GW_HWNDPREV)) {
        if (h == hWnd)
            return true;
    }
    return false;
}

bool ShowsOver(HWND hWnd, const RECT& rcArea)
{
    RECT rcWindow, rcOverlap;
    if (!IsWindowVisible(hWnd) || IsIconic(hWnd) || !GetWindowRect(hWnd, &rcWindow) ||
        !IntersectRect(&rcOverlap, &rcWindow, &rcArea))
        return false;
    const POINT ptMiddle = {(rcOverlap.left + rcOverlap.right - 1) / 2,
                            (rcOverlap.top + rcOverlap.bottom - 1) / 2};
    return GetAncestor(WindowFromPoint(ptMiddle), GA_ROOT) == hWnd;
}

HWND FindCover(HWND hGame, const RECT& rcArea)
{
    if (IsRectEmpty(&rcArea))
        return nullptr;
    for (HWND h = GetWindow(hGame, GW_HWNDPREV); h; h = GetWindow(h, GW_HWNDPREV)) {
        if (CountsAsCover(h) && ShowsOver(h, rcArea))
            return h;
    }
    return nullptr;
}
