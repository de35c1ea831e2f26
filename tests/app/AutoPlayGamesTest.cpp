// Quorvane.exe plays whole games on the testbed table, both as their own processes, as a
// user runs them: the dialog's Auto-play button is pressed and the table's log must show a
// finished game of legal moves only, every click on a target, and auto-play off at its end.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/app/AssistantProcess.h"
#include "tests/app/TableGameLog.h"
#include "tests/testbed/TableProcess.h"

namespace {

const int kIdAutoPlay = 1003;
const DWORD kGameTimeoutMs = 300000;
const char* const kTablePlace = " --pos 250,20 --size 900,760";

struct GameCase
{
    const char* name;
    const char* arguments;
    int nGameMode;
    size_t nCells;
};

const GameCase kGames[] = {
    {"Regular", "--room regular --seed 3", 0, 13},
    {"Fast", "--room fast --seed 4", 0, 13},
    {"Wild", "--room wild --seed 5", 0, 13},
    {"Classic", "--room classic --seed 6", 0, 6},
    {"SoloClassic", "--solo classic --seed 7", 0, 13},
    {"SoloTournament", "--solo tournament --seed 8", 1, 13},
    {"SoloChallenge", "--solo challenge --seed 9", 2, 13},
};

void PrintTo(const GameCase& game, std::ostream* os)
{
    *os << game.arguments;
}

std::string QuickSettings(int nGameMode)
{
    return "[SPEED]\nPlaySpeed:=1\n[AUTO-PLAY]\nAlwaysPlayAgain:=0\n[GAME]\nmode=" + std::to_string(nGameMode) +
           "\n";
}

// Presses Auto-play until it takes: the assistant finds the game some passes after it starts.
bool SwitchAutoPlayOn(const AssistantProcess& assistant)
{
    for (DWORD dwStart = GetTickCount(); GetTickCount() - dwStart < 30000;) {
        assistant.ClickButton(kIdAutoPlay);
        if (assistant.WaitForAutoPlay(true, 1000))
            return true;
    }
    return false;
}

class AssistantGame : public ::testing::TestWithParam<GameCase>
{
};

TEST_P(AssistantGame, PlaysAWholeGameByTheRulesAndStops)
{
    const GameCase& game = GetParam();
    TableProcess table;
    ASSERT_TRUE(table.Start(std::string(game.arguments) + kTablePlace));
    MovePointerSteadily(kRestPoint);
    AssistantProcess assistant;
    ASSERT_TRUE(assistant.Start(QuickSettings(game.nGameMode)));
    ASSERT_TRUE(SwitchAutoPlayOn(assistant)) << table.Tail(8);

    ASSERT_TRUE(table.WaitFor("game over", 0, kGameTimeoutMs)) << table.Tail(20);
    EXPECT_TRUE(assistant.WaitForAutoPlay(false, 10000)) << "auto-play still on after the game";
    const TableGameLog log(table.Lines());
    EXPECT_EQ(log.cells.size(), game.nCells);
    EXPECT_TRUE(log.twice.empty()) << log.twice.front();
    EXPECT_TRUE(log.refused.empty()) << "a refused move: " << log.refused.front();
    EXPECT_TRUE(log.beside.empty()) << "a click beside every target: " << log.beside.front();
    EXPECT_EQ(log.nFinal, log.nSum);

    // With play-again off nothing more is clicked on the result screen.
    Sleep(1500);
    const std::vector<std::string> lines = table.Lines();
    for (size_t i = log.nGameOverLine; i < lines.size(); ++i)
        EXPECT_FALSE(StartsWith(lines[i], "click ")) << "clicked after the game: " << lines[i];
    EXPECT_TRUE(assistant.Stop());
}

INSTANTIATE_TEST_SUITE_P(Tables, AssistantGame, ::testing::ValuesIn(kGames),
                         [](const ::testing::TestParamInfo<GameCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
