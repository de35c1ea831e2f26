// Where the main dialog goes when it lies over the game: beside the game window on the work
// area, or where it covers the least of the game.

#include "app/DialogPlacement.h"

#include <gtest/gtest.h>

namespace {

TEST(DialogPlacement, BesideTheGameWindowOrCoveringTheLeastOfTheGame)
{
    const RECT kWork = {0, 0, 1280, 984};
    const RECT kDialog = {0, 0, 233, 372};
    const struct
    {
        const char* name;
        RECT rcNow, rcGame, rcArea, rcWork;
        POINT ptWant;
    } kCases[] = {
        {"right of the game, at the same height",
         kDialog,
         {6, 49, 862, 740},
         {30, 80, 840, 720},
         kWork,
         {862, 0}},
        {"right, its height moved onto the work area",
         {300, 700, 533, 1072},
         {6, 49, 862, 740},
         {30, 80, 840, 720},
         kWork,
         {862, 612}},
        {"right before left when both have room",
         {400, 100, 633, 472},
         {300, 40, 1000, 760},
         {320, 80, 980, 740},
         kWork,
         {1000, 100}},
        {"left when the right has no room",
         {500, 100, 733, 472},
         {300, 40, 1180, 760},
         {320, 80, 1160, 740},
         kWork,
         {67, 100}},
        {"below when neither side has room",
         {100, 0, 333, 372},
         {100, 0, 1200, 600},
         {120, 20, 1180, 580},
         kWork,
         {100, 600}},
        {"above when only the top has room",
         {100, 600, 333, 972},
         {0, 380, 1280, 984},
         {20, 400, 1260, 960},
         kWork,
         {100, 8}},
        {"a work area that does not start at 0",
         {-600, 0, -367, 372},
         {-1280, 0, -400, 700},
         {-1260, 20, -420, 680},
         {-1280, 0, 0, 984},
         {-400, 0}},
        // No side has room: the place that covers the least of the game area, a corner here.
        {"maximised window: the corner that covers the least",
         {500, 300, 733, 672},
         {0, 0, 1280, 984},
         {216, 100, 1064, 700},
         kWork,
         {0, 612}},
        {"maximised window, already least covering: stays",
         {1047, 612, 1280, 984},
         {0, 0, 1280, 984},
         {0, 0, 1280, 984},
         kWork,
         {1047, 612}},
    };
    for (const auto& c : kCases) {
        const POINT pt = PlaceBeside(c.rcNow, c.rcGame, {c.rcArea}, c.rcWork);
        EXPECT_EQ(pt.x, c.ptWant.x) << c.name;
        EXPECT_EQ(pt.y, c.ptWant.y) << c.name;
    }
}

// The areas are each region the game is read from: a window between them covers nothing and
// stays, though the game window has room beside it; one over them goes where it covers the least
// of them all.
TEST(DialogPlacement, CountsEachAreaOnItsOwn)
{
    const RECT kWork = {0, 0, 1280, 984};
    const std::vector<RECT> kAreas = {{100, 100, 400, 300}, {900, 700, 1200, 900}};
    const RECT kBetween = {500, 350, 733, 722};
    POINT pt = PlaceBeside(kBetween, RECT{50, 50, 1000, 920}, kAreas, kWork);
    EXPECT_EQ(pt.x, kBetween.left);
    EXPECT_EQ(pt.y, kBetween.top);

    // Over the first area of a maximised game: at its height against the right edge it covers
    // neither.
    pt = PlaceBeside(RECT{200, 200, 433, 572}, RECT{0, 0, 1280, 984}, kAreas, kWork);
    EXPECT_EQ(pt.x, 1047);
    EXPECT_EQ(pt.y, 200);

    // A maximised game read everywhere, and its dice in the middle as an area of their own: every
    // place lies wholly over the first area, so the places off the dice cover least in all, the
    // first of them at the dialog's height against the right edge. Below the dice, where the
    // dialog would cover least of the dice alone, it covers more in all.
    const std::vector<RECT> kGameAndDice = {{0, 0, 1280, 984}, {400, 250, 800, 700}};
    pt = PlaceBeside(RECT{500, 300, 733, 672}, RECT{0, 0, 1280, 984}, kGameAndDice, kWork);
    EXPECT_EQ(pt.x, 1047);
    EXPECT_EQ(pt.y, 300);
}

} // namespace
