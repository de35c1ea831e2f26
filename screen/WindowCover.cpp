#include "screen/WindowCover.h"

namespace {

// The top-level windows above one window in the z-order, topmost first.
struct WindowsAbove
{
    HWND hBelow;             // not owned
    std::vector<HWND> above; // not owned
    bool bReached = false;
};

BOOL CALLBACK CollectAbove(HWND hWnd, LPARAM lParam)
{
    WindowsAbove& walk = *reinterpret_cast<WindowsAbove*>(lParam);
    if (hWnd == walk.hBelow) {
        walk.bReached = true;
        return FALSE;
    }
    walk.above.push_back(hWnd);
    return TRUE;
}

// hWnd is visible, not minimised and the window seen at the middle of its overlap with one of
// the areas: invisible, click-through and fully transparent windows are not seen there.
bool ShowsOver(HWND hWnd, const std::vector<RECT>& areas)
{
    // The cheap tests first: most windows above a game are hidden or lie elsewhere, and the
    // point test is the dear one.
    const LONG nStyle = GetWindowLongA(hWnd, GWL_STYLE);
    RECT rcWindow;
    if (!(nStyle & WS_VISIBLE) || (nStyle & WS_MINIMIZE) || !GetWindowRect(hWnd, &rcWindow))
        return false;
    for (const RECT& rcArea : areas) {
        RECT rcOverlap;
        if (!IntersectRect(&rcOverlap, &rcWindow, &rcArea))
            continue;
        const POINT ptMiddle = {(rcOverlap.left + rcOverlap.right - 1) / 2,
                                (rcOverlap.top + rcOverlap.bottom - 1) / 2};
        if (GetAncestor(WindowFromPoint(ptMiddle), GA_ROOT) == hWnd)
            return true;
    }
    return false;
}

} // namespace

std::vector<HWND> FindCovers(HWND hGame, const std::vector<RECT>& areas)
{
    std::vector<HWND> covers;
    if (areas.empty())
        return covers;
    // One list of the whole z-order: a step at a time would ask the system once per window.
    WindowsAbove walk = {hGame, {}};
    EnumWindows(CollectAbove, reinterpret_cast<LPARAM>(&walk));
    if (!walk.bReached)
        return covers;
    for (HWND hWnd : walk.above) {
        if (ShowsOver(hWnd, areas))
            covers.push_back(hWnd);
    }
    return covers;
}
