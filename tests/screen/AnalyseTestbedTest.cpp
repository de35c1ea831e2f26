// GameScreen::Analyse against the testbed table, a browser-like window of its own process
// that reports what each of its screens shows: state positions, dice and open cells.

#include <gtest/gtest.h>

#include "screen/GameScreen.h"
#include "screen/Globals.h"
#include "settings/Globals.h"
#include "tests/screen/TableTruth.h"

TEST(AnalyseTestbedTest, EverySettledScreenOfAGameInEveryRoomAndVariantReadsExactly)
{
    struct Run
    {
        const char* pszArguments;
        int nVariant;
    };
    const Run kRuns[] = {
        {"--room regular --seed 3", 0},     {"--room fast --seed 4 --noise 40 --pos 117,61", 0},
        {"--room wild --seed 5", 0},        {"--room classic --seed 6 --opponent-ms 50 --noise 40", 0},
        {"--solo --seed 7 --pos 73,29", 0}, {"--solo --seed 8", 1},
        {"--solo --seed 9 --noise 40", 2},
    };
    g_hMainWnd = nullptr;
    for (const Run& run : kRuns) {
        SCOPED_TRACE(testing::Message() << run.pszArguments << ", variant " << run.nVariant);
        g_nGameMode = run.nVariant;
        g_hConfirmedGameWnd = nullptr;
        TableProcess table;
        ASSERT_TRUE(table.Start(run.pszArguments));
        GameScreen screen;
        ASSERT_TRUE(FitTablePage(screen, table));
        TablePlayer player(run.nVariant);
        int nScreens = 0;
        std::string action;
        for (int nClick = 0; nClick < 300 && action != "new-game" && action != "continue"; ++nClick) {
            StateString state;
            ASSERT_TRUE(AnalyseSettled(screen, state)) << table.Last("screen ");
            const TableTruth truth = LastTruth(table);
            for (const std::string& difference : Differences(truth, state))
                ADD_FAILURE() << truth.name << " after " << action << ": " << difference;
            nScreens++;
            if (HasFailure())
                return;
            const size_t nLines = table.Lines().size();
            action = player.ClickNext(table);
            SettleTable(table, nLines);
        }
        EXPECT_TRUE(action == "new-game" || action == "continue")
            << "the game did not end: " << table.Last("");
        EXPECT_GT(nScreens, 40);
    }
    g_nGameMode = 0;
    g_hConfirmedGameWnd = nullptr;
}
