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
    // Under Wine every question about another program's window is a round trip to the window
    // server. The place comes first, as it alone rules out most windows above a game: they lie
    // elsewhere, or are hidden with no size. Then the style, and the point test, which asks
    // the most, last. (GetWindowInfo would give style and place at once, but asks five times.)
    RECT rcWindow;
    if (!GetWindowRect(hWnd, &rcWindow))
        return false;
    bool bStyleAsked = false;
    for (const RECT& rcArea : areas) {
        RECT rcOverlap;
        if (!IntersectRect(&rcOverlap, &rcWindow, &rcArea))
            continue;
        if (!bStyleAsked) {
            const LONG nStyle = GetWindowLongA(hWnd, GWL_STYLE);
            if (!(nStyle & WS_VISIBLE) || (nStyle & WS_MINIMIZE))
                return false;
            bStyleAsked = true;
        }
        const POINT ptMiddle = {(rcOverlap.left + rcOverlap.right - 1) / 2,
                                (rcOverlap.top + rcOverlap.bottom - 1) / 2};
        const HWND hSeen = WindowFromPoint(ptMiddle);
        if (hSeen == hWnd || GetAncestor(hSeen, GA_ROOT) == hWnd)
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
    // One list of the whole z-order in one question: a step at a time asks once per window, and
    // under Wine EnumWindows asks once more per window whether it still exists. The desktop's
    // own list holds the same top-level windows in the same order (Wine's adds message-only
    // windows after them, below any game).
    WindowsAbove walk = {hGame, {}};
    EnumDesktopWindows(nullptr, CollectAbove, reinterpret_cast<LPARAM>(&walk));
    if (!walk.bReached)
        return covers;
    for (HWND hWnd : walk.above) {
        if (ShowsOver(hWnd, areas))
            covers.push_back(hWnd);
    }
    return covers;
}
