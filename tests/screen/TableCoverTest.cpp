// Windows of this process laid over the testbed table, a browser-like window of its own process,
// on the party table and the single-player dice table: only a window over what the screen is
// read from covers the game; anywhere else in the browser's window it changes nothing that is
// read.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen/GameScreen.h"
#include "screen/Globals.h"
#include "settings/Globals.h"
#include "tests/screen/PaintedCapture.h"
#include "tests/screen/PictureWindow.h"
#include "tests/screen/TableTruth.h"

namespace {

struct TableScreen
{
    const char* name;
    const char* arguments;
    std::vector<const char*> toTheFirstRoll; // the table's targets clicked from its first screen
    RECT game;                               // the felt or the board and the card, from the anchor, inclusive
    RECT between;                            // page between the card and the dice, from the anchor, inclusive
};

const TableScreen kScreens[] = {
    {"the party table",
     "--room regular --seed 51",
     {"join", "notice-ok", "start-game"},
     {-90, -362, 530, 100},
     {62, -280, 124, -80}},
    {"the single-player dice table",
     "--solo classic --seed 52",
     {"play", "roll"},
     {-172, -9, 414, 394},
     {-64, 20, -14, 330}},
};

RECT WindowRect(HWND hWnd)
{
    RECT rc = {};
    GetWindowRect(hWnd, &rc);
    return rc;
}

// The first target of the action on the screen, right and bottom exclusive, widened by nMargin.
RECT TargetOnScreen(const TableProcess& table, const char* pszAction, int nMargin)
{
    const RECT rcFrame = WindowRect(table.Frame());
    for (const TableTarget& target : table.Targets()) {
        if (target.action == pszAction)
            return {rcFrame.left + target.rc.left - nMargin, rcFrame.top + target.rc.top - nMargin,
                    rcFrame.left + target.rc.right + 1 + nMargin,
                    rcFrame.top + target.rc.bottom + 1 + nMargin};
    }
    return {};
}

TEST(TableCover, OnlyAWindowOverWhatTheScreenIsReadFromCoversIt)
{
    g_hMainWnd = nullptr;
    g_nGameMode = 0;
    for (const TableScreen& s : kScreens) {
        SCOPED_TRACE(s.name);
        g_hConfirmedGameWnd = nullptr;
        TableProcess table;
        ASSERT_TRUE(table.Start(std::string(s.arguments) + " --pos 250,20 --size 900,760"));
        GameScreen screen;
        ASSERT_TRUE(FitTablePage(screen, table));
        for (const char* pszAction : s.toTheFirstRoll) {
            const size_t nLines = table.Lines().size();
            ASSERT_TRUE(table.ClickTarget(pszAction)) << table.Tail(4);
            SettleTable(table, nLines);
        }
        StateString state;
        ASSERT_TRUE(AnalyseSettled(screen, state)) << table.Last("screen ");
        ASSERT_TRUE(Differences(LastTruth(table), state).empty()) << table.Last("screen ");

        const RECT rcFrame = WindowRect(table.Frame()), rcPage = WindowRect(table.Page());
        POINT a = LastTruth(table).anchor;
        a.x += rcFrame.left;
        a.y += rcFrame.top;
        const RECT rcGame = {a.x + s.game.left, a.y + s.game.top, a.x + s.game.right + 1,
                             a.y + s.game.bottom + 1};
        const struct
        {
            const char* name;
            RECT rc; // screen, right and bottom exclusive
            bool bCovers;
        } kPlaces[] = {
            {"a die", TargetOnScreen(table, "die", 4), true},
            {"a cell", TargetOnScreen(table, "cell", 2), true},
            {"the title bar, tab row and address bar above the game",
             {rcGame.left, rcFrame.top, rcGame.right, rcPage.top},
             false},
            {"the page above the game", {rcGame.left, rcPage.top, rcGame.right, rcGame.top - 4}, false},
            {"the page left of the game",
             {rcPage.left + 4, rcGame.top, rcGame.left - 4, rcGame.bottom},
             false},
            {"the page below the game",
             {rcGame.left, rcGame.bottom + 4, rcGame.right, rcPage.bottom - 4},
             false},
            {"the page between the card and the dice",
             {a.x + s.between.left, a.y + s.between.top, a.x + s.between.right + 1,
              a.y + s.between.bottom + 1},
             false},
            {"the frame's right edge",
             {rcFrame.right - 1, rcFrame.top, rcFrame.right, rcFrame.bottom},
             false},
            {"the frame's bottom edge",
             {rcFrame.left, rcFrame.bottom - 1, rcFrame.right, rcFrame.bottom},
             false},
        };
        for (const auto& place : kPlaces) {
            SCOPED_TRACE(place.name);
            ASSERT_FALSE(IsRectEmpty(&place.rc));
            // Grey, as most windows are: nothing the detectors look for.
            PictureWindow cover("QvCover", "Cover", place.rc);
            MakeBlankCapture(place.rc.right - place.rc.left, place.rc.bottom - place.rc.top,
                             RGB(128, 128, 128));
            cover.Show(TakeCapture());
            cover.Raise();
            state = screen.Analyse();
            ASSERT_TRUE(screen.IsGameFound());
            EXPECT_EQ(screen.IsCovered(), place.bCovers);
            if (!place.bCovers) {
                for (const std::string& difference : Differences(LastTruth(table), state))
                    ADD_FAILURE() << difference;
            }
        }
    }
    g_hConfirmedGameWnd = nullptr;
}

} // namespace
