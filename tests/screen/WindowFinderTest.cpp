/*
 * Runs the window finder against real windows made by PictureWindow. EnumCandidateWindows filters
 * the top-level windows, PlacedScreen::FindGameWindow picks one and may cache it in
 * g_hConfirmedGameWnd, and the FindChildBy functions search a window's descendants. FindGameWindow
 * reads both g_hConfirmedGameWnd and g_hMainWnd, so the fixture clears them around each test to
 * keep one test's choice from steering the next. Each move or hide is followed by WaitPumping
 * before the next search, so that the search sees the change.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "screen/Globals.h"
#include "screen/WindowFinder.h"
#include "settings/Globals.h"
#include "tests/screen/PaintedCapture.h"
#include "tests/screen/PictureWindow.h"
#include "toolkit/Wait.h"

namespace {

// Runs the full enumeration and looks for the handle, so a window counts only if it passes the
// same filter the finder applies to every top-level window.
bool IsCandidate(HWND hWnd)
{
    std::vector<HWND> vecCandidates;
    EnumCandidateWindows(vecCandidates);
    return std::find(vecCandidates.begin(), vecCandidates.end(), hWnd) != vecCandidates.end();
}

// EnumChildWindows visits children of children as well, so this returns every descendant in
// enumeration order. The capture-free lambda converts to the callback pointer, and the vector
// travels through the LPARAM.
std::vector<HWND> Descendants(HWND hParent)
{
    std::vector<HWND> vec;
    EnumChildWindows(
        hParent,
        [](HWND hWnd, LPARAM lParam) {
            reinterpret_cast<std::vector<HWND>*>(lParam)->push_back(hWnd);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&vec));
    return vec;
}

// SetUp and TearDown both clear the two globals, so a failed assertion that ends a test early
// still leaves nothing cached for the next one.
class WindowFinderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_hConfirmedGameWnd = nullptr;
        g_hMainWnd = nullptr;
    }
    void TearDown() override
    {
        g_hConfirmedGameWnd = nullptr;
        g_hMainWnd = nullptr;
    }
};

} // namespace

TEST_F(WindowFinderTest, TopLevelFilterOverRealWindows)
{
    struct Case
    {
        const char* pszWhat;
        const char* pszClass;
        const char* pszTitle;
        SIZE size;
        DWORD dwStyle;
        bool bCandidate;
    };
    const DWORD kShown = WS_POPUP | WS_VISIBLE;
    // The sizes become rectangles starting at (20, 20), so the thresholds are the same ones the
    // TopWindowInfo table checks. "QvToolButtonHost" contains "Button" and "#32770" is a skipped
    // class, so both windows are dropped despite passing on size and title.
    const Case kCases[] = {
        {"451 x 401", "QvBrowser", "Game", {451, 401}, kShown, true},
        {"450 wide", "QvBrowser", "Game", {450, 401}, kShown, false},
        {"400 high", "QvBrowser", "Game", {451, 400}, kShown, false},
        {"invisible", "QvBrowser", "Game", {800, 600}, WS_POPUP, false},
        {"minimised", "QvBrowser", "Game", {800, 600}, WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_MINIMIZE, false},
        {"untitled", "QvBrowser", "", {800, 600}, kShown, false},
        {"store", "QvBrowser", "Microsoft Store", {800, 600}, kShown, false},
        {"store in other letter case", "QvBrowser", "MICROSOFT STORE", {800, 600}, kShown, true},
        {"button class", "QvToolButtonHost", "Game", {800, 600}, kShown, false},
        {"standard dialog", "#32770", "Game", {800, 600}, kShown, false},
    };
    for (const Case& c : kCases) {
        // Each case creates its own window inside the loop body, so one case's window is not part
        // of another case's enumeration.
        PictureWindow window(c.pszClass, c.pszTitle, RECT{20, 20, 20 + c.size.cx, 20 + c.size.cy}, c.dwStyle);
        ASSERT_TRUE(window.Handle()) << c.pszWhat;
        EXPECT_EQ(IsCandidate(window.Handle()), c.bCandidate) << c.pszWhat;
    }
}

TEST_F(WindowFinderTest, TopmostCandidateIsTheGameButNeverOurOwnDialogOrTheDesktop)
{
    PictureWindow lower("QvBrowser", "Lower", RECT{0, 0, 800, 600});
    PictureWindow upper("QvBrowser", "Upper", RECT{100, 100, 900, 700});
    upper.Raise();
    // With the anchor at (0, 0) the search takes the topmost candidate but confirms nothing, as
    // the check on g_hConfirmedGameWnd below shows.
    PlacedScreen screen(nullptr, 0, 0);

    EXPECT_TRUE(screen.FindGameWindow());
    EXPECT_EQ(screen.GetWindow(), upper.Handle());
    EXPECT_EQ(g_hConfirmedGameWnd, nullptr); // nothing is cached without an anchor

    // Naming the upper window as the program's main window makes the finder pass over it, so the
    // next candidate down, lower, is chosen.
    g_hMainWnd = upper.Handle();
    EXPECT_TRUE(screen.FindGameWindow());
    EXPECT_EQ(screen.GetWindow(), lower.Handle());

    g_hMainWnd = nullptr;
    // A cached desktop handle is not taken as the game; the search falls back to the topmost
    // candidate.
    g_hConfirmedGameWnd = GetDesktopWindow();
    EXPECT_TRUE(screen.FindGameWindow());
    EXPECT_EQ(screen.GetWindow(), upper.Handle());
}

TEST_F(WindowFinderTest, KnownAnchorMustBeTheGameWindowsOwnPixel)
{
    PictureWindow game("QvBrowser", "Game", RECT{100, 100, 900, 700});
    game.Raise();
    // The anchor (200, 300) of the game window lies at (300, 400) on the screen.
    PlacedScreen screen(nullptr, 200, 300);
    // The tip spans 270 to 330 across and 370 to 430 down, which holds the anchor's screen pixel
    // (300, 400), so the game window is refused.
    PictureWindow tip("QvTip", "Tip", RECT{270, 370, 330, 430});
    tip.Raise();
    // Done twice to show that a refusal caches nothing, and that the second search reports the
    // same covering window and anchor rectangle through GetAnchorCover.
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(screen.FindGameWindow());
        EXPECT_EQ(screen.GetWindow(), nullptr);
        EXPECT_EQ(g_hConfirmedGameWnd, nullptr);
        // What was turned down, and why: the window that hides the anchor's pixel.
        const GameScreen::AnchorCover& refusal = screen.GetAnchorCover();
        EXPECT_EQ(refusal.hGame, game.Handle());
        EXPECT_EQ(refusal.over, std::vector<HWND>{tip.Handle()});
        EXPECT_TRUE(PtInRect(&refusal.rcAnchor, POINT{300, 400}));
    }

    // Moving the tip to (1100, 900) without changing its size or z-order uncovers the pixel, so
    // the game is confirmed and cached.
    SetWindowPos(tip.Handle(), nullptr, 1100, 900, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    WaitPumping(100);
    EXPECT_TRUE(screen.FindGameWindow());
    EXPECT_EQ(screen.GetWindow(), game.Handle());
    EXPECT_EQ(g_hConfirmedGameWnd, game.Handle());
    EXPECT_FALSE(screen.IsAnchorCovered());

    // Once confirmed, the game window stays the game window whatever lies above it...
    PictureWindow cover("QvBrowser", "Cover", RECT{50, 50, 950, 750});
    // The cover hides the whole game window, yet the cached handle is still returned.
    cover.Raise();
    EXPECT_TRUE(screen.FindGameWindow());
    EXPECT_EQ(screen.GetWindow(), game.Handle());

    // ...until it is hidden: one failed search clears the cache, the next tests the new top window.
    ShowWindow(game.Handle(), SW_HIDE);
    WaitPumping(100);
    // This first search fails and clears the cache. The next one confirms the cover, whose
    // rectangle holds (300, 400).
    EXPECT_FALSE(screen.FindGameWindow());
    EXPECT_EQ(g_hConfirmedGameWnd, nullptr);
    EXPECT_TRUE(screen.FindGameWindow());
    EXPECT_EQ(screen.GetWindow(), cover.Handle());
    EXPECT_EQ(g_hConfirmedGameWnd, cover.Handle());
}

TEST_F(WindowFinderTest, ChildFindersSearchEveryDescendantByPartOfItsName)
{
    PictureWindow frame("QvBrowser", "Frame", RECT{0, 0, 800, 600});
    HWND hToolbar = frame.AddChild("QvToolbar", RECT{0, 0, 800, 40});
    SetWindowTextA(hToolbar, "Address");
    HWND hPage = CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, hToolbar, nullptr,
                                 nullptr, nullptr);
    // The class is stored in lower case, so the case-insensitive search finds it by its mixed-case
    // name and the case-sensitive one does not.
    HWND hRender = frame.AddChild("chrome_renderwidgethosthwnd", RECT{0, 40, 800, 600});
    HWND hEdge = CreateWindowExA(0, "STATIC", "Microsoft Edge", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, hToolbar,
                                 nullptr, nullptr, nullptr);

    EXPECT_EQ(FindChildByClass(frame.Handle(), "Chrome_RenderWidgetHostHWND", false), hRender);
    EXPECT_EQ(FindChildByClass(frame.Handle(), "Chrome_RenderWidgetHostHWND", true), nullptr);
    // Children of children are searched too.
    EXPECT_EQ(FindChildByText(frame.Handle(), "microsoft edge", false), hEdge);
    EXPECT_EQ(FindChildByText(frame.Handle(), "microsoft edge", true), nullptr);
    EXPECT_EQ(FindChildByText(frame.Handle(), "Nothing like it", false), nullptr);
    // The only window with "Microsoft" in its text also holds "Edge", which the second list rules
    // out. In the next call, "Store" rules nothing out, so hEdge is returned.
    EXPECT_EQ(FindChildByTextList(frame.Handle(), {"Microsoft"}, {"Edge"}, true), nullptr);
    EXPECT_EQ(FindChildByTextList(frame.Handle(), {"Microsoft", "Edge"}, {"Store"}, true), hEdge);

    // With no strings at all the first descendant with a name wins; an empty name is passed over.
    std::vector<HWND> vecTitled;
    // Leaves out the two descendants with empty text, so the front of the list is the first named
    // descendant in enumeration order.
    for (HWND hWnd : Descendants(frame.Handle())) {
        if (hWnd != hPage && hWnd != hRender)
            vecTitled.push_back(hWnd);
    }
    ASSERT_FALSE(vecTitled.empty());
    EXPECT_EQ(FindChildByTextList(frame.Handle(), {}, {}, false), vecTitled.front());
    // With the case-sensitive flag, neither spelling finds the STATIC windows, while the
    // case-insensitive search below does.
    EXPECT_EQ(FindChildByClassList(frame.Handle(), {"Static", "STATIC"}, {}, true), nullptr);
    HWND hFirstStatic = nullptr;
    // Takes whichever of the two STATIC windows the enumeration reaches first, so the expectation
    // does not depend on sibling order.
    for (HWND hWnd : Descendants(frame.Handle())) {
        if (!hFirstStatic && (hWnd == hPage || hWnd == hEdge))
            hFirstStatic = hWnd;
    }
    EXPECT_EQ(FindChildByClass(frame.Handle(), "static", false), hFirstStatic);
}
