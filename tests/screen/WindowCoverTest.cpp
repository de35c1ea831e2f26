// Windows over the game where it is read: only a window that is really seen over one of the
// areas covers it, whatever its class.

#include <gtest/gtest.h>

#include <vector>

#include "screen/WindowCover.h"
#include "tests/screen/PictureWindow.h"
#include "toolkit/Wait.h"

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
        WaitPumping(50);
        const std::vector<HWND> covers = FindCovers(game.Handle(), kAreas);
        EXPECT_EQ(covers, c.bCovers ? std::vector<HWND>{cover.Handle()} : std::vector<HWND>{}) << c.name;
    }

    // Two covers, topmost first; beneath the game window a window hides nothing.
    PictureWindow lower("QvCover", "Lower", RECT{160, 210, 290, 390});
    lower.Raise();
    PictureWindow upper("QvCover", "Upper", RECT{700, 500, 800, 600});
    upper.Raise();
    WaitPumping(50);
    EXPECT_EQ(FindCovers(game.Handle(), kAreas), (std::vector<HWND>{upper.Handle(), lower.Handle()}));
    game.Raise();
    WaitPumping(50);
    EXPECT_TRUE(FindCovers(game.Handle(), kAreas).empty());
}

} // namespace
