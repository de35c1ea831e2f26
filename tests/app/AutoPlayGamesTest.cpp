// Quorvane.exe plays whole games on the testbed table, both as their own processes, as a
// user runs them: the dialog's Auto-play button is pressed and the table's log must show a
// finished game of legal moves only, every click on a target, and auto-play off at its end.
// Two of the games are disturbed on the way: the browser is minimised and restored again and
// again, or its page stops answering for a while.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/app/AssistantProcess.h"
#include "tests/app/TableGameLog.h"
#include "tests/testbed/TableProcess.h"
#include "tests/toolkit/InputLog.h"

namespace {

const int kIdAutoPlay = 1003;
const DWORD kGameTimeoutMs = 300000;
const char* const kTablePlace = " --pos 250,20 --size 900,760";

enum class Disturbance
{
    None,
    Minimised, // thirty times minimised and restored, then played to its end
    Frozen,    // four times the page's thread suspended for 2.5 s
};

struct GameCase
{
    const char* name;
    const char* arguments;
    int nGameMode;
    size_t nCells;
    Disturbance disturbance;
};

const GameCase kGames[] = {
    {"Regular", "--room regular --seed 3", 0, 13, Disturbance::Minimised},
    {"Fast", "--room fast --seed 4", 0, 13, Disturbance::None},
    {"Wild", "--room wild --seed 5", 0, 13, Disturbance::None},
    {"Classic", "--room classic --seed 6", 0, 6, Disturbance::None},
    {"SoloClassic", "--solo classic --seed 7", 0, 13, Disturbance::None},
    {"SoloTournament", "--solo tournament --seed 8", 1, 13, Disturbance::None},
    {"SoloChallenge", "--solo challenge --seed 9", 2, 13, Disturbance::Frozen},
};

void PrintTo(const GameCase& game, std::ostream* os)
{
    *os << game.arguments;
}

std::string QuickSettings(int nGameMode)
{
    return "[SPEED]\nPlaySpeed:=1\n[AUTO-PLAY]\nAlwaysPlayAgain:=0\n[GAME]\nmode=" +
           std::to_string(nGameMode) + "\n";
}

// Presses Auto-play until it takes: the assistant finds the game some passes after it starts.
bool SwitchAutoPlayOn(const AssistantProcess& assistant, DWORD dwTimeoutMs)
{
    for (DWORD dwStart = GetTickCount(); GetTickCount() - dwStart < dwTimeoutMs;) {
        assistant.ClickButton(kIdAutoPlay);
        if (assistant.WaitForAutoPlay(true, 1000))
            return true;
    }
    return false;
}

class AssistantGame : public ::testing::TestWithParam<GameCase>
{
protected:
    // A minimised window is no game window, so auto-play goes off and the user starts it
    // again once the browser is back. The monitor pass looks for the game all the while: its
    // page fit must never act on the window while it restores, which would leave the window
    // larger than the screen and the game never found again.
    void MinimiseAndRestore()
    {
        const HWND hFrame = m_table.Frame();
        for (int i = 0; i < 30; ++i) {
            ShowWindow(hFrame, SW_MINIMIZE);
            Sleep(400);
            ShowWindow(hFrame, SW_RESTORE);
            Sleep(600);
        }
        SetForegroundWindow(hFrame);
        ASSERT_TRUE(m_assistant.IsAutoPlayOn() || SwitchAutoPlayOn(m_assistant, 30000)) << m_table.Tail(8);
        RECT rcFrame, rcPage, rcInside;
        GetWindowRect(hFrame, &rcFrame);
        GetWindowRect(m_table.Page(), &rcPage);
        MONITORINFO monitor = {};
        monitor.cbSize = sizeof(monitor);
        GetMonitorInfo(MonitorFromWindow(hFrame, MONITOR_DEFAULTTONEAREST), &monitor);
        IntersectRect(&rcInside, &rcFrame, &monitor.rcWork);
        EXPECT_TRUE(EqualRect(&rcInside, &rcFrame)) << "the window left the work area";
        EXPECT_EQ(rcPage.right - rcPage.left, 848);
        EXPECT_EQ(rcPage.bottom - rcPage.top, 600);
    }

    // A page that does not answer for a while (a busy browser): the click waiting in its
    // queue is not joined by copies of itself, each of which would be played when it wakes.
    void FreezeThePage()
    {
        InputLog input;
        int nFreezes = 0;
        while (nFreezes < 4 && !m_table.WaitFor("game over", 0, 0)) {
            Sleep(1500);
            if (SuspendThread(m_table.MainThread()) == static_cast<DWORD>(-1))
                break;
            input.Clear();
            Sleep(2500);
            const int nPresses = CountPresses(input);
            ResumeThread(m_table.MainThread());
            EXPECT_LE(nPresses, 1) << "clicks pressed while the page was frozen";
            ++nFreezes;
        }
        EXPECT_EQ(nFreezes, 4);
    }

    TableProcess m_table;
    AssistantProcess m_assistant;
};

TEST_P(AssistantGame, PlaysAWholeGameByTheRulesAndStops)
{
    const GameCase& game = GetParam();
    ASSERT_TRUE(m_table.Start(std::string(game.arguments) + kTablePlace));
    MovePointerSteadily(kRestPoint);
    ASSERT_TRUE(m_assistant.Start(QuickSettings(game.nGameMode)));
    ASSERT_TRUE(SwitchAutoPlayOn(m_assistant, 30000)) << m_table.Tail(8);
    if (game.disturbance == Disturbance::Minimised)
        MinimiseAndRestore();
    else if (game.disturbance == Disturbance::Frozen)
        FreezeThePage();

    ASSERT_TRUE(m_table.WaitFor("game over", 0, kGameTimeoutMs)) << m_table.Tail(20);
    EXPECT_TRUE(m_assistant.WaitForAutoPlay(false, 10000)) << "auto-play still on after the game";
    const TableGameLog log(m_table.Lines());
    EXPECT_EQ(log.cells.size(), game.nCells);
    EXPECT_TRUE(log.twice.empty()) << log.twice.front();
    EXPECT_TRUE(log.refused.empty()) << "a refused move: " << log.refused.front();
    EXPECT_TRUE(log.beside.empty()) << "a click beside every target: " << log.beside.front();
    EXPECT_EQ(log.nFinal, log.nSum);

    // With play-again off nothing more is clicked on the result screen.
    Sleep(1500);
    const std::vector<std::string> lines = m_table.Lines();
    for (size_t i = log.nGameOverLine; i < lines.size(); ++i)
        EXPECT_FALSE(StartsWith(lines[i], "click ")) << "clicked after the game: " << lines[i];
    EXPECT_TRUE(m_assistant.Stop());
}

INSTANTIATE_TEST_SUITE_P(Tables, AssistantGame, ::testing::ValuesIn(kGames),
                         [](const ::testing::TestParamInfo<GameCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
