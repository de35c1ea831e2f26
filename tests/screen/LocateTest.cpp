#include <gtest/gtest.h>

#include <vector>

#include "screen/BrowserWindow.h"
#include "screen/Globals.h"
#include "settings/Globals.h"
#include "tests/screen/GameWindowTest.h"
#include "tests/screen/HeldButton.h"
#include "tests/screen/PaintedCapture.h"
#include "tests/screen/PictureWindow.h"
#include "tests/toolkit/Deadline.h"
#include "toolkit/Globals.h"
#include "toolkit/Wait.h"

namespace {

const COLORREF kFelt = RGB(22, 96, 54);
// One point in each quarter of the fixture's kSide x kSide window; the chat icons' anchor, 350 pixels
// below, stays inside the window.
const POINT kQuarterPoints[] = {{250, 150}, {750, 150}, {250, 550}, {750, 550}};

template <class Paint> HBITMAP Picture(int nWidth, int nHeight, Paint paint)
{
    MakeBlankCapture(nWidth, nHeight, kFelt);
    paint();
    return TakeCapture();
}

// Calls LocateGame until it finds the game; the number of the call that found it, 0 for none.
int CallsUntilFound(GameScreen& screen, int nCalls)
{
    for (int i = 1; i <= nCalls; ++i) {
        if (screen.LocateGame())
            return i;
    }
    return 0;
}

using LocateTest = GameWindowTest;

} // namespace

TEST_F(LocateTest, EveryScreenKindInItsOrder)
{
    struct Case
    {
        std::vector<WORD> ids;
        bool bTableMarker; // drawn with its dark band and orange mark
        POINT offset;      // from the match to the anchor
        int nKind;
        bool bSolo;
    };
    const Case kCases[] = {
        {{998, 997, 996}, true, {0, 0}, ScreenPartyTable, false},
        {{994}, false, {0, 0}, ScreenLobby, false},
        {{237}, false, {0, 0}, ScreenSoloGameOver, true},
        {{232}, false, {0, 0}, ScreenSoloNext, true},
        {{226}, false, {0, 0}, ScreenSoloReturn, true},
        {{216}, false, {0, 0}, ScreenSoloDice, true},
        {{213, 229, 236, 235}, false, {0, 0}, ScreenSoloPlay, true},
        {{210}, false, {0, 0}, ScreenSoloVariants, true},
        {{157}, false, {0, 0}, ScreenPartyTable, false},
        {{167, 169, 205, 206}, false, {-50, 350}, ScreenPartyTable, false},
        {{204}, false, {-14, 315}, ScreenPartyTable, false},
        {{230, 231}, false, {0, 0}, ScreenBackButton, false},
    };
    g_nGameMode = 2; // Challenge: single-player screens play fast
    for (const Case& c : kCases) {
        for (WORD nId : c.ids) {
            SCOPED_TRACE(testing::Message() << "template " << nId);
            m_window.Show(Picture(kSide, kSide, [&] {
                for (POINT p : kQuarterPoints) {
                    if (c.bTableMarker)
                        PaintTableMarker(nId, p);
                    else
                        PaintTemplateCentred(nId, p);
                }
            }));
            ASSERT_NE(CallsUntilFound(m_screen, 7), 0);
            EXPECT_EQ(g_nScreenKind, c.nKind);
            EXPECT_EQ(g_bSoloLayout, c.bSolo);
            EXPECT_EQ(g_nStepDelay, c.bSolo ? 10 : 500);
            EXPECT_EQ(g_nMatchTolerance, 0);
            EXPECT_TRUE(m_screen.IsGameFound());
            POINT anchor = m_screen.GetAnchor();
            POINT match = {anchor.x - c.offset.x, anchor.y - c.offset.y};
            bool bOnAPoint = false;
            for (POINT p : kQuarterPoints)
                bOnAPoint |= p.x == match.x && p.y == match.y;
            EXPECT_TRUE(bOnAPoint) << "anchor " << anchor.x << "," << anchor.y;
            POINT roll =
                c.bSolo ? POINT{anchor.x + 385, anchor.y + 205} : POINT{anchor.x + 465, anchor.y - 86};
            EXPECT_EQ(g_ptRoll.x, roll.x);
            EXPECT_EQ(g_ptRoll.y, roll.y);
        }
    }
}

TEST_F(LocateTest, EarlierKindsWinAndTheMarkerNeedsItsArt)
{
    struct Case
    {
        const char* pszWhat;
        WORD nFirst; // painted at the quarter points
        bool bMarkerArt;
        WORD nSecond; // painted 60 pixels right and below
        int nKind;
        bool bAnchorOnFirst;
    };
    const Case kCases[] = {
        {"lobby emblem before party badge", 994, false, 157, ScreenLobby, true},
        {"marker with its art before lobby emblem", 998, true, 994, ScreenPartyTable, true},
        {"marker without its art", 998, false, 157, ScreenPartyTable, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.pszWhat);
        m_window.Show(Picture(kSide, kSide, [&] {
            for (POINT p : kQuarterPoints) {
                if (c.bMarkerArt)
                    PaintTableMarker(c.nFirst, p);
                else
                    PaintTemplateCentred(c.nFirst, p);
                PaintTemplateCentred(c.nSecond, POINT{p.x + 60, p.y + 60});
            }
        }));
        // A phase 7 left over from before may miss the second art, so it gets a fresh round.
        ASSERT_NE(CallsUntilFound(m_screen, 8), 0);
        EXPECT_EQ(g_nScreenKind, c.nKind);
        POINT anchor = m_screen.GetAnchor();
        bool bOnFirst = false;
        for (POINT p : kQuarterPoints)
            bOnFirst |= p.x == anchor.x && p.y == anchor.y;
        EXPECT_EQ(bOnFirst, c.bAnchorOnFirst);
    }
}

TEST_F(LocateTest, PhasesScanTheWindowThenFollowTheMatchUntilAResize)
{
    // Found and followed once (phase 7), so that the next call with a new window size
    // begins at phase 1.
    m_window.Show(Picture(kSide, 998, [] {
        for (POINT p : kQuarterPoints)
            PaintTableMarker(998, p);
    }));
    SetWindowPos(m_window.Handle(), nullptr, 0, 0, kSide, 998, SWP_NOMOVE | SWP_NOZORDER);
    ASSERT_NE(CallsUntilFound(m_screen, 7), 0);
    ASSERT_TRUE(m_screen.LocateGame());

    struct Case
    {
        SIZE window;
        POINT marker; // only one phase's area holds it whole
        int nPhase;
        bool bLeftThird;
    };
    const Case kCases[] = {
        {{1000, 800}, {100, 400}, 6, true}, // across the middle row, left
        {{900, 802}, {450, 150}, 5, false}, // across the middle column
        {{900, 800}, {300, 400}, 6, false}, // exactly one third across is not left of it
        {{900, 804}, {299, 402}, 6, true},  {{1000, 1000}, {750, 750}, 4, false}, // lower right quarter
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << "window " << c.window.cx << " x " << c.window.cy);
        m_window.Show(Picture(c.window.cx, c.window.cy, [&] { PaintTableMarker(998, c.marker); }));
        SetWindowPos(m_window.Handle(), nullptr, 0, 0, c.window.cx, c.window.cy, SWP_NOMOVE | SWP_NOZORDER);
        WaitPumping(100);
        for (int nPhase = 1; nPhase < c.nPhase; ++nPhase)
            EXPECT_FALSE(m_screen.LocateGame()) << "phase " << nPhase;
        EXPECT_TRUE(m_screen.LocateGame()) << "phase " << c.nPhase;
        EXPECT_EQ(m_screen.GetAnchor().x, c.marker.x);
        EXPECT_EQ(m_screen.GetAnchor().y, c.marker.y);
        EXPECT_EQ(g_bAnchorLeftThird, c.bLeftThird);
        // Now only the 51 x 51 pixels about the match are searched.
        EXPECT_TRUE(m_screen.LocateGame());
    }

    // A match that goes away is lost at once, and the search starts again from phase 1.
    m_window.Show(Picture(1000, 1000, [] { PaintTableMarker(998, POINT{100, 100}); }));
    EXPECT_FALSE(m_screen.LocateGame());
    EXPECT_FALSE(m_screen.IsGameFound());
    EXPECT_TRUE(m_screen.LocateGame());
}

TEST_F(LocateTest, HeldButtonKeepsTheLastAnswerAndReadsNothing)
{
    g_nGameMode = 2;
    m_window.Show(Picture(kSide, kSide, [] {
        for (POINT p : kQuarterPoints)
            PaintTemplateCentred(216, p);
    }));
    ASSERT_NE(CallsUntilFound(m_screen, 7), 0);
    ASSERT_EQ(g_nScreenKind, ScreenSoloDice);
    HBITMAP hCapture = g_hGameCapture;
    POINT anchor = m_screen.GetAnchor();
    SetCursorPos(500, 990);
    {
        HeldButton held;
        EXPECT_TRUE(m_screen.LocateGame());
        EXPECT_EQ(g_hGameCapture, hCapture);
        EXPECT_EQ(m_screen.GetAnchor().x, anchor.x);
        EXPECT_EQ(m_screen.GetAnchor().y, anchor.y);
        // The screen kind and its timing read as for no game while the button is down.
        EXPECT_EQ(g_nScreenKind, ScreenPartyTable);
        EXPECT_FALSE(g_bSoloLayout);
        EXPECT_EQ(g_nStepDelay, 500);
    }
    m_window.Show(Picture(kSide, kSide, [] {}));
    EXPECT_FALSE(m_screen.LocateGame());
    {
        HeldButton held;
        EXPECT_FALSE(m_screen.LocateGame());
    }
}

// A frame taken while the window moves, or before its page is drawn in its new place, may show the
// game where it was: the window settles once it has stood still for a second and two analyses
// since then read the same table, or once it has stood still for five seconds whatever they read.
// However slow the machine, an analysis that ends within a span of the window's first capture at
// its place comes within that span, and one that begins after the span since the end of that
// capture's analysis comes after it.
TEST_F(LocateTest, SettlesOnceStillForASecondAndReadTheSameTwice)
{
    const POINT kMarker = kQuarterPoints[2];
    // Red figures in the first row of the card, or none: a turn's start and a filled cell.
    bool bTurnMark = false;
    auto show = [&](bool bMark) {
        bTurnMark = bMark;
        m_window.Show(Picture(kSide, kSide, [&] {
            PaintTableMarker(998, kMarker);
            if (bMark)
                PaintPatch(kMarker.x + 30, kMarker.y - 303, kMarker.x + 40, kMarker.y - 298, RGB(255, 0, 0));
        }));
    };
    struct Analysis
    {
        DWORD dwStart, dwEnd;
        bool bSettled;
    };
    auto analyse = [&] {
        const DWORD dwStart = GetTickCount();
        const StateString state = m_screen.Analyse();
        EXPECT_EQ(state[34], bTurnMark ? 'X' : '.');
        return Analysis{dwStart, GetTickCount(), m_screen.IsSettled()};
    };
    auto moveBy = [&](int dx) {
        RECT rc;
        GetWindowRect(m_window.Handle(), &rc);
        SetWindowPos(m_window.Handle(), nullptr, rc.left + dx, rc.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        WaitPumping(100);
    };

    show(false);
    const DWORD dwFirst = GetTickCount();
    ASSERT_TRUE(WaitUntil(
        [&] {
            const Analysis a = analyse();
            if (a.dwEnd - dwFirst < 1000) {
                EXPECT_FALSE(a.bSettled) << "within the first second";
            }
            return m_screen.IsGameFound();
        },
        2000));

    // Readings that differ each time, while the window stands still: not settled for five seconds.
    moveBy(8);
    const DWORD dwMoved = GetTickCount();
    show(!bTurnMark);
    Analysis a = analyse();
    ASSERT_TRUE(m_screen.IsGameFound());
    EXPECT_FALSE(a.bSettled) << "moved";
    const DWORD dwStill = a.dwEnd;
    do {
        show(!bTurnMark);
        a = analyse();
        if (a.dwEnd - dwMoved < 5000) {
            EXPECT_FALSE(a.bSettled) << "two readings that differ, " << a.dwEnd - dwMoved
                                     << " ms after the move";
        }
    } while (a.dwStart - dwStill < 5000);
    EXPECT_TRUE(a.bSettled) << "five seconds still";

    // The same reading twice once the window has stood still for a second.
    moveBy(-8);
    a = analyse();
    EXPECT_FALSE(a.bSettled) << "moved back";
    const DWORD dwBack = a.dwEnd;
    while (GetTickCount() - dwBack < 1000)
        WaitPumping(50);
    EXPECT_TRUE(analyse().bSettled);
    show(!bTurnMark);
    EXPECT_TRUE(analyse().bSettled) << "a window that stands still stays settled";
}

// The page fit on a frame of the Chromium class with a page child of its own: the page asks
// for 848 x 600, the frame for what lies around the page.
TEST(PageFit, KeepsTheWindowOnTheWorkAreaAndLeavesAnUnsettledOneAlone)
{
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof(monitor);
    ASSERT_TRUE(GetMonitorInfo(MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY), &monitor));
    const RECT& rcWork = monitor.rcWork;
    struct Case
    {
        const char* what;
        RECT rcFrame;
        RECT rcPage; // client coordinates
        int nShow;
        RECT rcExpected; // rcFrame: left alone
    };
    const LONG r = rcWork.right, b = rcWork.bottom;
    const Case kCases[] = {
        {"a page to fit", {100, 100, 600, 500}, {0, 50, 400, 350}, SW_SHOWNOACTIVATE, {100, 100, 1053, 800}},
        {"small near the bottom-right corner",
         {r - 300, b - 200, r, b},
         {0, 50, 250, 150},
         SW_SHOWNOACTIVATE,
         {r - 903, b - 700, r, b}},
        {"asking for more than the work area",
         {0, 0, 1000, 900},
         {0, 0, 100, 100},
         SW_SHOWNOACTIVATE,
         rcWork},
        {"restoring, its page still 1 x 1",
         {100, 100, 600, 500},
         {0, 50, 1, 51},
         SW_SHOWNOACTIVATE,
         {100, 100, 600, 500}},
        {"minimised", {100, 100, 600, 500}, {0, 50, 400, 350}, SW_SHOWMINNOACTIVE, {}},
        {"maximised", {100, 100, 600, 500}, {0, 50, 400, 350}, SW_SHOWMAXIMIZED, {}},
        {"hidden", {100, 100, 600, 500}, {0, 50, 400, 350}, SW_HIDE, {100, 100, 600, 500}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        PictureWindow frame("Chrome_WidgetWin_1", "Browser", c.rcFrame, WS_OVERLAPPEDWINDOW);
        // Class names are one whatever their case; the first registration names the class, and
        // the child finders' test needs it in lower case.
        frame.AddChild("chrome_renderwidgethosthwnd", c.rcPage);
        ShowWindow(frame.Handle(), c.nShow);
        WaitPumping(100);
        RECT rcBefore;
        GetWindowRect(frame.Handle(), &rcBefore);
        FitChromiumPage(frame.Handle(), rcBefore.top, POINT{0, 0});
        WaitPumping(50);
        RECT rcAfter, rcExpected = IsRectEmpty(&c.rcExpected) ? rcBefore : c.rcExpected;
        GetWindowRect(frame.Handle(), &rcAfter);
        EXPECT_EQ(rcAfter.left, rcExpected.left);
        EXPECT_EQ(rcAfter.top, rcExpected.top);
        EXPECT_EQ(rcAfter.right, rcExpected.right);
        EXPECT_EQ(rcAfter.bottom, rcExpected.bottom);
    }
}

// The locator fits the page only in a call that finds the window where the call before found it:
// a window that moves between calls may be in the user's hand.
TEST_F(LocateTest, PageIsFittedOnlyOnceTheWindowStandsStill)
{
    PictureWindow frame("Chrome_WidgetWin_1", "Browser", RECT{100, 100, 700, 600});
    frame.AddChild("chrome_renderwidgethosthwnd", RECT{0, 50, 400, 350});
    // The home icon, in the strip along the right edge where the locator looks for it.
    frame.Show(Picture(600, 500, [] { PaintTemplateCentred(988, POINT{575, 150}); }));
    frame.Raise();
    m_screen.LocateGame();
    ASSERT_EQ(m_screen.GetWindow(), frame.Handle());
    // A new window's zoom reset would take the place of the fit in its call.
    g_bZoomResetPending = false;

    auto frameSize = [&] {
        RECT rc;
        GetWindowRect(frame.Handle(), &rc);
        return SIZE{rc.right - rc.left, rc.bottom - rc.top};
    };
    for (POINT at : {POINT{140, 120}, POINT{160, 130}}) {
        SetWindowPos(frame.Handle(), nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        WaitPumping(50);
        m_screen.LocateGame();
        WaitPumping(50);
        EXPECT_FALSE(m_screen.IsSettled()) << "moved to " << at.x << "," << at.y;
        EXPECT_EQ(frameSize().cx, 600) << "moved to " << at.x << "," << at.y;
        EXPECT_EQ(frameSize().cy, 500) << "moved to " << at.x << "," << at.y;
    }
    // Standing still: the page's height first, the frame 5 pixels wider than the exact fit.
    // The capture of that call still shows the page as it was before.
    m_screen.LocateGame();
    WaitPumping(50);
    EXPECT_FALSE(m_screen.IsSettled()) << "a capture right after the page was sized";
    EXPECT_EQ(frameSize().cx, 600 - 400 + 848 + 5);
    EXPECT_EQ(frameSize().cy, 500 - 300 + 600);
}

// The lobby emblem is matched exactly: one shade off on one pixel, it is no lobby.
TEST_F(LocateTest, LobbyEmblemMatchesExactly)
{
    for (int nShade : {1, 0}) {
        m_window.Show(Picture(kSide, kSide, [&] {
            for (POINT p : kQuarterPoints) {
                PaintTemplateCentred(994, p);
                const COLORREF cr = ReadPixel(p.x, p.y);
                PaintPatch(p.x, p.y, p.x, p.y, RGB(GetRValue(cr) ^ nShade, GetGValue(cr), GetBValue(cr)));
            }
        }));
        EXPECT_EQ(CallsUntilFound(m_screen, 8) != 0, nShade == 0) << "one pixel " << nShade << " off";
        if (nShade == 0) {
            EXPECT_EQ(g_nScreenKind, ScreenLobby);
        }
    }
}
