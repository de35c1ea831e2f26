// GameScreen::Analyse against the testbed table, a browser-like window of its own process
// that reports what each of its screens shows: state positions, dice and open cells.

#include <gtest/gtest.h>

#include <cstdlib>

#include "screen/GameScreen.h"
#include "screen/Globals.h"
#include "settings/Globals.h"
#include "tests/framework/GdiCount.h"
#include "tests/screen/TableTruth.h"

// Two games in each room and variant, with dice released and cells scored out of order.
TEST(AnalyseTestbedTest, EverySettledScreenOfTwoGamesInEveryRoomAndVariantReadsExactly)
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
        int nGames = 0;
        int nScoresRead = 0;
        std::string action;
        for (int nClick = 0; nClick < 600 && nGames < 2; ++nClick) {
            StateString state;
            ASSERT_TRUE(AnalyseSettled(screen, state)) << table.Last("screen ");
            const TableTruth truth = LastTruth(table);
            for (const std::string& difference : Differences(truth, state))
                ADD_FAILURE() << truth.name << " after " << action << ": " << difference;
            const POINT anchor = screen.GetAnchor();
            if (anchor.x != truth.anchor.x || anchor.y != truth.anchor.y)
                ADD_FAILURE() << truth.name << " after " << action << ": anchor " << anchor.x << ","
                              << anchor.y << ", shown " << truth.anchor.x << "," << truth.anchor.y;
            // The result through the window, as the shell reads it when the game is over.
            if (state[27] == 'X' || state[16] == 'X') {
                const int nPaid = std::atoi(LogValue(table.Last("game over "), "score").c_str());
                EXPECT_EQ(screen.ReadScore(), nPaid) << truth.name << " in game " << nGames + 1;
                nScoresRead++;
            }
            nScreens++;
            if (HasFailure())
                return;
            const size_t nLines = table.Lines().size();
            action = player.ClickNext(table);
            if (action == "new-game" || action == "continue")
                nGames++;
            SettleTable(table, nLines);
        }
        EXPECT_EQ(nGames, 2) << "the games did not end: " << table.Last("");
        EXPECT_GE(nScoresRead, 2);
        EXPECT_GT(nScreens, 80);
    }
    g_nGameMode = 0;
    g_hConfirmedGameWnd = nullptr;
}

namespace {

// The panel's snapshots: each one made the first time its picture shows, then replaced.
int CountSnapshots()
{
    int n = g_bmSnapshot.m_hObject != nullptr;
    for (const CTransBmp& snapshot : g_bmRegionSnapshot)
        n += snapshot.m_hObject != nullptr;
    return n;
}

} // namespace

// A thousand analyses through the screens of a game: what each one makes is freed again, and
// only the snapshots for the panel are kept.
TEST(AnalyseTestbedTest, AThousandAnalysesLeakNothing)
{
    g_hMainWnd = nullptr;
    g_nGameMode = 0;
    g_hConfirmedGameWnd = nullptr;
    TableProcess table;
    ASSERT_TRUE(table.Start("--room regular --seed 12"));
    GameScreen screen;
    ASSERT_TRUE(FitTablePage(screen, table));
    StateString state;
    ASSERT_TRUE(AnalyseSettled(screen, state));
    const int nSnapshotsBefore = CountSnapshots();
    GdiLeakCheck check;
    TablePlayer player(0);
    for (int i = 1; i <= 1000; ++i) {
        state = screen.Analyse();
        if (state[27] == 'X' || state[16] == 'X')
            screen.ReadScore();
        if (i % 10 == 0) {
            const size_t nLines = table.Lines().size();
            player.ClickNext(table);
            SettleTable(table, nLines);
        }
    }
    EXPECT_EQ(check.Leaked(), CountSnapshots() - nSnapshotsBefore) << check.Made();
    g_hConfirmedGameWnd = nullptr;
}
