// Windows of this process laid over the testbed table, a browser-like window of its own process,
// on the party table and the single-player dice table: only a window over what the table is read
// from covers the game; anywhere else in the browser's window it changes nothing that is read.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen/GameScreen.h"
#include "screen/Globals.h"
#include "settings/Globals.h"
#include "tests/screen/CoverPlaces.h"
#include "tests/screen/PictureWindow.h"
#include "tests/screen/TableTruth.h"

namespace {

TEST(TableCover, OnlyAWindowOverWhatTheTableIsReadFromCoversIt)
{
    g_hMainWnd = nullptr;
    g_nGameMode = 0;
    for (const CoverTable* pTable : {&kPartyCoverTable, &kSoloCoverTable}) {
        SCOPED_TRACE(pTable->name);
        g_hConfirmedGameWnd = nullptr;
        TableProcess table;
        ASSERT_TRUE(table.Start(std::string(pTable->arguments) + " --seed 51" + kCoverTablePlace));
        GameScreen screen;
        ASSERT_TRUE(FitTablePage(screen, table));
        for (const char* pszAction : pTable->toTheGame) {
            const size_t nLines = table.Lines().size();
            ASSERT_TRUE(table.ClickTarget(pszAction)) << table.Tail(4);
            SettleTable(table, nLines);
        }
        // The single-player table begins its turn with no dice.
        const RECT rcDie = TargetOnScreen(table, "die", 0);
        if (IsRectEmpty(&rcDie)) {
            const size_t nLines = table.Lines().size();
            ASSERT_TRUE(table.ClickTarget("roll")) << table.Tail(4);
            SettleTable(table, nLines);
        }
        StateString state;
        ASSERT_TRUE(AnalyseSettled(screen, state)) << table.Last("screen ");
        ASSERT_TRUE(Differences(LastTruth(table), state).empty()) << table.Last("screen ");

        std::vector<CoverPlace> places = {
            {"a die", TargetOnScreen(table, "die", 4)},
            {"a cell", TargetOnScreen(table, "cell", 2)},
        };
        const size_t nCovering = places.size();
        for (const CoverPlace& place : PlacesBesideTheGame(table, *pTable))
            places.push_back(place);
        for (size_t i = 0; i < places.size(); ++i) {
            const CoverPlace& place = places[i];
            SCOPED_TRACE(place.name);
            const RECT& rc = place.rc;
            ASSERT_FALSE(IsRectEmpty(&rc));
            GreyWindow cover(rc);
            state = screen.Analyse();
            ASSERT_TRUE(screen.IsGameFound());
            EXPECT_EQ(screen.IsCovered(), i < nCovering);
            if (!screen.IsCovered()) {
                for (const std::string& difference : Differences(LastTruth(table), state))
                    ADD_FAILURE() << difference;
            }
        }
    }
    g_hConfirmedGameWnd = nullptr;
}

} // namespace
