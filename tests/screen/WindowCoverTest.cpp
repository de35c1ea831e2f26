// Windows over the game where it is read: only a window that is really seen over one of the
// areas covers it, whatever its class, and the areas end where the game window's client area ends.

#include <gtest/gtest.h>

#include <vector>

#include "screen/GameScreen.h"
#include "screen/Globals.h"
#include "screen/WindowCover.h"
#include "settings/Globals.h"
#include "tests/screen/PaintedCapture.h"
#include "tests/screen/PictureWindow.h"
#include "tests/toolkit/Deadline.h"

namespace {

const RECT kGame = {100, 100, 900, 700};
// Two areas that the game is read from, far apart inside the game window.
const std::vector<RECT> kAreas = {{150, 200, 300, 400}, {600, 450, 850, 650}};

TEST(WindowCover, OnlyAWindowSeenOverAnAreaCoversIt)
{
    PictureWindow game("QvBrowser", "Game", kGame);
    game.Raise();
    EXPECT_TRUE(FindCovers(game.Handle(), kAreas).empty());

    const struct
    {
        const char* name;
        const char* pszClass;
        RECT rc;
        DWORD dwStyle, dwExStyle;
        bool bCovers;
    } kCases[] = {
        {"over the second area", "QvCover", {800, 600, 1000, 800}, WS_POPUP | WS_VISIBLE, 0, true},
        {"a class the window search skips", "Button", {280, 380, 320, 420}, WS_POPUP | WS_VISIBLE, 0, true},
        {"between the areas", "QvCover", {320, 200, 580, 640}, WS_POPUP | WS_VISIBLE, 0, false},
        {"over the window's edge beside the areas",
         "QvCover",
         {100, 100, 149, 700},
         WS_POPUP | WS_VISIBLE,
         0,
         false},
        {"hidden", "QvCover", {160, 210, 290, 390}, WS_POPUP, 0, false},
        {"minimised", "QvCover", {160, 210, 290, 390}, WS_POPUP | WS_VISIBLE | WS_MINIMIZE, 0, false},
        {"click-through",
         "QvCover",
         {160, 210, 290, 390},
         WS_POPUP | WS_VISIBLE,
         WS_EX_LAYERED | WS_EX_TRANSPARENT,
         false},
    };
    for (const auto& c : kCases) {
        PictureWindow cover(c.pszClass, "Cover", c.rc, c.dwStyle);
        if (c.dwExStyle) {
            SetWindowLongA(cover.Handle(), GWL_EXSTYLE,
                           GetWindowLongA(cover.Handle(), GWL_EXSTYLE) | c.dwExStyle);
            SetLayeredWindowAttributes(cover.Handle(), 0, 128, LWA_ALPHA);
        }
        if (c.dwStyle & WS_VISIBLE)
            cover.Raise();
        const std::vector<HWND> covers = FindCovers(game.Handle(), kAreas);
        EXPECT_EQ(covers, c.bCovers ? std::vector<HWND>{cover.Handle()} : std::vector<HWND>{}) << c.name;
    }

    // Two covers, topmost first; beneath the game window a window hides nothing.
    PictureWindow lower("QvCover", "Lower", RECT{160, 210, 290, 390});
    lower.Raise();
    PictureWindow upper("QvCover", "Upper", RECT{700, 500, 800, 600});
    upper.Raise();
    EXPECT_EQ(FindCovers(game.Handle(), kAreas), (std::vector<HWND>{upper.Handle(), lower.Handle()}));
    game.Raise();
    EXPECT_TRUE(FindCovers(game.Handle(), kAreas).empty());
}

// Once the game is found, a window laid over its anchor hides the game: the locate fails and
// tells which window lies over the place where the anchor was found, in which game window. Beside
// that place a window hides nothing of the anchor, and once the window over it goes the game is
// found again.
TEST(WindowCover, AWindowOverTheAnchorWhereItWasFoundIsToldOf)
{
    g_hConfirmedGameWnd = nullptr;
    g_hMainWnd = nullptr;
    g_nGameMode = 0;
    PictureWindow game("QvGamePage", "Game", kGame);
    // The single-player board's corner, which the anchor is found by.
    const POINT ptCorner = {300, 200};
    MakeBlankCapture(kGame.right - kGame.left, kGame.bottom - kGame.top, RGB(18, 84, 52));
    PaintTemplateCentred(216, ptCorner);
    game.Show(TakeCapture());
    game.Raise();
    GameScreen screen;
    // A round of the search's phases finds the game wherever it is.
    for (int i = 0; i < 7 && !screen.IsGameFound(); ++i)
        screen.LocateGame();
    ASSERT_TRUE(screen.IsGameFound());
    const POINT a = {kGame.left + ptCorner.x, kGame.top + ptCorner.y};

    {
        GreyWindow beside(RECT{a.x + 40, a.y - 15, a.x + 80, a.y + 16});
        EXPECT_TRUE(screen.LocateGame()) << "a window beside the anchor hides it";
        EXPECT_FALSE(screen.IsAnchorCovered());
    }
    {
        GreyWindow over(RECT{a.x - 15, a.y - 15, a.x + 16, a.y + 16});
        EXPECT_FALSE(screen.LocateGame()) << "found under a window";
        const GameScreen::AnchorCover& cover = screen.GetAnchorCover();
        EXPECT_EQ(cover.hGame, game.Handle());
        EXPECT_EQ(cover.over, std::vector<HWND>{over.Handle()});
        EXPECT_TRUE(PtInRect(&cover.rcAnchor, a));
        // Still hidden on the passes after, whichever part of the window they search.
        for (int i = 0; i < 6; ++i) {
            EXPECT_FALSE(screen.LocateGame());
            EXPECT_EQ(screen.GetAnchorCover().over, std::vector<HWND>{over.Handle()});
        }
    }
    // The game's window repaints what the other window uncovered as its messages are pumped,
    // which a busy machine may not get to at once.
    EXPECT_TRUE(WaitUntil([&] { return screen.LocateGame(); }, 3000)) << "not found once the window went";
    EXPECT_FALSE(screen.IsAnchorCovered());
    g_hConfirmedGameWnd = nullptr;
}

// A party table cut off by the top of its window's client area: the card and the dice reach up
// past it, under the window's own title bar, and whatever lies over that title bar hides nothing
// of the game. Over the card below it, a window covers the game.
TEST(WindowCover, AGameCutOffByItsWindowIsCoveredOnlyInsideTheClientArea)
{
    g_hConfirmedGameWnd = nullptr;
    g_hMainWnd = nullptr;
    g_nGameMode = 0;
    PictureWindow game("QvGamePage", "Game", kGame, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    // The table's badge, which the anchor is found by, 150 pixels below the client area's top:
    // the card begins 305 pixels above it.
    const POINT ptBadge = {300, 150};
    MakeBlankCapture(kGame.right - kGame.left, kGame.bottom - kGame.top, RGB(22, 96, 54));
    PaintTemplateCentred(157, ptBadge);
    game.Show(TakeCapture());
    game.Raise();
    POINT a = ptBadge;
    ClientToScreen(game.Handle(), &a);
    RECT rcWindow;
    GetWindowRect(game.Handle(), &rcWindow);
    POINT ptClient = {0, 0};
    ClientToScreen(game.Handle(), &ptClient);
    ASSERT_GT(ptClient.y, rcWindow.top) << "no title bar";

    GameScreen screen;
    const struct
    {
        const char* name;
        RECT rc;
        bool bCovers;
    } kCases[] = {
        {"over the title bar above the card", {a.x + 20, rcWindow.top, a.x + 60, ptClient.y}, false},
        {"over the card", {a.x + 20, ptClient.y + 10, a.x + 60, ptClient.y + 60}, true},
    };
    for (const auto& c : kCases) {
        PictureWindow cover("QvCover", "Cover", c.rc);
        cover.Raise();
        // A round of the search's phases finds the game wherever it is.
        screen.Analyse();
        for (int i = 1; i < 7 && !screen.IsGameFound(); ++i)
            screen.Analyse();
        ASSERT_TRUE(screen.IsGameFound()) << c.name;
        ASSERT_EQ(g_nScreenKind, ScreenPartyTable);
        EXPECT_EQ(screen.IsCovered(), c.bCovers) << c.name;
    }
    g_hConfirmedGameWnd = nullptr;
}

} // namespace
