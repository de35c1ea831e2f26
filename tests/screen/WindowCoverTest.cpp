// Windows over the game where it is read: only a window that is really seen there covers it.

#include <gtest/gtest.h>

#include "screen/WindowCover.h"
#include "tests/screen/PictureWindow.h"
#include "toolkit/Wait.h"

namespace {

const RECT kGame = {100, 100, 900, 700};
const RECT kArea = {150, 200, 850, 650}; // where the game is read, inside the game window

TEST(WindowCover, OnlyAWindowSeenOverTheAreaCoversIt)
{
    PictureWindow game("QvBrowser", "Game", kGame);
    game.Raise();
    EXPECT_EQ(FindCover(game.Handle(), kArea), nullptr);

    const struct
    {
        const char* name;
        RECT rc;
        DWORD dwStyle, dwExStyle;
        bool bCovers;
    } kCases[] = {
        {"over the area", {800, 600, 1000, 800}, WS_POPUP | WS_VISIBLE, 0, true},
        {"over the window but beside the area", {100, 100, 149, 700}, WS_POPUP | WS_VISIBLE, 0, false},
        {"hidden", {300, 300, 500, 500}, WS_POPUP, 0, false},
        {"click-through",
         {300, 300, 500, 500},
         WS_POPUP | WS_VISIBLE,
         WS_EX_LAYERED | WS_EX_TRANSPARENT,
         false},
    };
    for (const auto& c : kCases) {
        PictureWindow cover("QvCover", "Cover", c.rc, c.dwStyle);
        if (c.dwExStyle) {
            SetWindowLongA(cover.Handle(), GWL_EXSTYLE,
                           GetWindowLongA(cover.Handle(), GWL_EXSTYLE) | c.dwExStyle);
            SetLayeredWindowAttributes(cover.Handle(), 0, 128, LWA_ALPHA);
        }
        if (c.dwStyle & WS_VISIBLE)
            cover.Raise();
        WaitPumping(50);
        EXPECT_EQ(FindCover(game.Handle(), kArea), c.bCovers ? cover.Handle() : nullptr) << c.name;
        EXPECT_TRUE(IsAbove(cover.Handle(), game.Handle())) << c.name;
    }

    // Beneath the game window it hides nothing.
    PictureWindow below("QvCover", "Below", RECT{300, 300, 500, 500});
    game.Raise();
    EXPECT_FALSE(IsAbove(below.Handle(), game.Handle()));
    EXPECT_EQ(FindCover(game.Handle(), kArea), nullptr);
    EXPECT_FALSE(ShowsOver(below.Handle(), kArea));
}

} // namespace
