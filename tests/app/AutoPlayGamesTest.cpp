// Quorvane.exe plays whole games on the testbed table, both as their own processes, as a
// user runs them: the dialog's Auto-play button is pressed and the table's log must show a
// finished game of legal moves only, every click on a target, and auto-play off at its end.
// Three of the games are disturbed on the way: the browser is minimised and restored again and
// again, moved and resized again and again, or its page stops answering for a while. Two more are
// played with the settings the program starts with, from where the dialog opens over the game.
// Every game runs with the debug log, whose last lines a failed game shows; a program started
// without the switch writes none.

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <ostream>
#include <string>
#include <vector>

#include "tests/app/AssistantProcess.h"
#include "tests/app/TableGameLog.h"
#include "tests/testbed/TableProcess.h"
#include "tests/toolkit/InputLog.h"

namespace {

const int kIdAutoPlay = 1003;
const DWORD kGameQuietMs = 300000;
const char* const kTablePlace = " --pos 250,20 --size 900,760";

// ctest ends this program when it has run this long (tests/app/CMakeLists.txt). A game that takes
// too long must fail before that, with its message and the program's debug log: its wait ends this
// much earlier, which leaves the time to stop both processes.
const DWORD kCtestTimeoutMs = CTEST_TIMEOUT_S * 1000;
const DWORD kTimeToEndMs = 90000;
const DWORD kProgramStartTick = GetTickCount();

enum class Disturbance
{
    None,
    Minimised, // thirty times minimised and restored, then played to its end
    Moved,     // moved or resized every one to three seconds until the game ends
    Frozen,    // the page's thread suspended for 6 s, and later for 12 s, right after a roll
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
    {"Fast", "--room fast --seed 4", 0, 13, Disturbance::Moved},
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

// Every cell scored once, every click on a target and allowed, and the score the rules give.
void ExpectPlayedByTheRules(const TableGameLog& log, size_t nCells)
{
    EXPECT_EQ(log.cells.size(), nCells);
    EXPECT_TRUE(log.twice.empty()) << log.twice.front();
    EXPECT_TRUE(log.refused.empty()) << "a refused move: " << log.refused.front();
    EXPECT_TRUE(log.beside.empty()) << "a click beside every target: " << log.beside.front();
    EXPECT_EQ(log.nFinal, log.nSum);
}

class AssistantGame : public ::testing::TestWithParam<GameCase>
{
protected:
    // A failed game says why: what the table did last, and what the program held back.
    void TearDown() override
    {
        if (HasFailure())
            std::cout << "The table's last lines:\n"
                      << m_table.Tail(30) << "The program's DebugLog.txt, last lines:\n"
                      << m_assistant.DebugLogTail(40);
        if (m_assistant.Process()) {
            EXPECT_TRUE(m_assistant.Stop()) << "the program did not end when its dialog was closed";
        }
    }

    // The game's time starts: as long as a slow machine takes to play one, within ctest's time.
    void StartTheGamesTime()
    {
        const DWORD dwUsedMs = GetTickCount() - kProgramStartTick;
        m_dwGameStart = GetTickCount();
        m_dwGameMs = std::min(Deadline(kGameQuietMs),
                              kCtestTimeoutMs - std::min(dwUsedMs + kTimeToEndMs, kCtestTimeoutMs));
    }

    // Waits for a line of the table's log that starts with the prefix after the first `from`
    // lines, for what is left of the game's time.
    bool WaitInTheGamesTime(const std::string& prefix, size_t from) const
    {
        for (; !m_table.WaitFor(prefix, from, 0); Sleep(100)) {
            if (GetTickCount() - m_dwGameStart >= m_dwGameMs)
                return false;
        }
        return true;
    }

    // Whether the page took the click after the window moved under a press already made: no
    // program can look where the window is and press in one step, so that press lands where
    // the page was.
    bool PressedAcrossAMove(const std::string& click) const
    {
        const DWORD dwPressed = std::stoul(LogValue(click, "pressed"));
        const DWORD dwHandled = std::stoul(LogValue(click, "handled"));
        for (const Span& move : m_moves) {
            if (static_cast<LONG>(move.dwEnd - dwPressed) >= 0 &&
                static_cast<LONG>(dwHandled - move.dwStart) >= 0)
                return true;
        }
        return false;
    }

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
        ASSERT_TRUE(m_assistant.SwitchAutoPlayOn(30000)) << m_table.Tail(8);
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

    // A window dragged about and resized by the user while the game goes on: no click may be
    // aimed from a frame that shows the page where it was. It moves between clicks, while the
    // pointer rests; a page slow to take a press may still take it after the move, and the
    // spans of the moves tell those presses apart.
    void MoveAndResize()
    {
        const HWND hFrame = m_table.Frame();
        unsigned nSeed = 17;
        for (int nStep = 0;
             !m_table.WaitFor("game over", 0, 0) && GetTickCount() - m_dwGameStart < m_dwGameMs; ++nStep) {
            nSeed = nSeed * 1103515245 + 12345;
            Sleep(1000 + (nSeed >> 8) % 2000);
            // Not in the middle of a click: the assistant puts the pointer back after each.
            WaitForPointerAt(kRestPoint);
            RECT rc;
            GetWindowRect(hFrame, &rc);
            const int nShift = 10 + static_cast<int>((nSeed >> 4) % 30);
            if (nStep % 2 == 0)
                OffsetRect(&rc, rc.left < 290 ? nShift : -nShift, rc.top < 40 ? nShift / 2 : -nShift / 2);
            else
                rc.right += rc.right - rc.left < 900 ? nShift : -nShift;
            const DWORD dwStart = GetTickCount();
            SetWindowPos(hFrame, nullptr, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top,
                         SWP_NOZORDER | SWP_NOACTIVATE);
            m_moves.push_back(Span{dwStart, GetTickCount()});
        }
    }

    // A page that does not answer for a while (a busy browser) right after a roll: the click
    // the assistant chose for the new dice is not pressed again and again into its queue, each
    // copy of which would be played when it wakes.
    void FreezeThePage()
    {
        InputLog input;
        int nFreezes = 0;
        for (DWORD dwFreezeMs : {6000u, 12000u}) {
            const size_t nLines = m_table.Lines().size();
            if (!WaitInTheGamesTime("roll ", nLines) ||
                SuspendThread(m_table.MainThread()) == static_cast<DWORD>(-1))
                break;
            input.Clear();
            Sleep(dwFreezeMs);
            const int nPresses = CountPresses(input);
            ResumeThread(m_table.MainThread());
            EXPECT_LE(nPresses, 1) << "clicks pressed while the page was frozen for " << dwFreezeMs << " ms";
            ++nFreezes;
        }
        EXPECT_EQ(nFreezes, 2);
    }

    struct Span
    {
        DWORD dwStart, dwEnd; // tick counts
    };

    TableProcess m_table;
    AssistantProcess m_assistant;
    std::vector<Span> m_moves; // of the window, by MoveAndResize
    DWORD m_dwGameStart = 0;   // tick count
    DWORD m_dwGameMs = 0;
};

TEST_P(AssistantGame, PlaysAWholeGameByTheRulesAndStops)
{
    const GameCase& game = GetParam();
    ASSERT_TRUE(m_table.Start(std::string(game.arguments) + kTablePlace));
    MovePointerSteadily(kRestPoint);
    ASSERT_TRUE(m_assistant.Start(QuickSettings(game.nGameMode), "/debuglog"));
    ASSERT_TRUE(m_assistant.SwitchAutoPlayOn(30000)) << m_table.Tail(8);
    StartTheGamesTime();
    if (game.disturbance == Disturbance::Minimised)
        MinimiseAndRestore();
    else if (game.disturbance == Disturbance::Moved)
        MoveAndResize();
    else if (game.disturbance == Disturbance::Frozen)
        FreezeThePage();

    ASSERT_TRUE(WaitInTheGamesTime("game over", 0)) << "the game did not end";
    EXPECT_TRUE(m_assistant.WaitForAutoPlay(false, 10000)) << "auto-play still on after the game";
    TableGameLog log(m_table.Lines());
    log.beside.erase(std::remove_if(log.beside.begin(), log.beside.end(),
                                    [&](const std::string& click) { return PressedAcrossAMove(click); }),
                     log.beside.end());
    ExpectPlayedByTheRules(log, game.nCells);

    // With play-again off nothing more is clicked on the result screen.
    Sleep(Deadline(1500));
    const std::vector<std::string> lines = m_table.Lines();
    for (size_t i = log.nGameOverLine; i < lines.size(); ++i)
        EXPECT_FALSE(StartsWith(lines[i], "click ")) << "clicked after the game: " << lines[i];

    // The frozen page's refused presses are the debug log's to tell.
    if (game.disturbance == Disturbance::Frozen) {
        EXPECT_NE(m_assistant.DebugLogTail(100000).find("the window does not answer"), std::string::npos);
    }
}

// The debug log is written only when asked for: here no line of it, though the program found the
// game, waited for its page to settle and played on it.
TEST_F(AssistantGame, WritesNoDebugLogUnlessAskedTo)
{
    ASSERT_TRUE(m_table.Start(std::string("--solo classic --seed 7") + kTablePlace));
    MovePointerSteadily(kRestPoint);
    ASSERT_TRUE(m_assistant.Start(QuickSettings(0)));
    ASSERT_TRUE(m_assistant.SwitchAutoPlayOn(30000)) << m_table.Tail(8);
    ASSERT_TRUE(m_table.WaitFor("roll ", 0, 30000)) << m_table.Tail(8);
    EXPECT_EQ(GetFileAttributesA((m_assistant.Folder() + "DebugLog.txt").c_str()), INVALID_FILE_ATTRIBUTES);
}

INSTANTIATE_TEST_SUITE_P(Tables, AssistantGame, ::testing::ValuesIn(kGames),
                         [](const ::testing::TestParamInfo<GameCase>& info) {
                             return std::string(info.param.name);
                         });

// The table where the dialog opens, at the screen's top-left corner, and the program started
// with no settings file: always on top, play again after each game, speed 2.
const GameCase kPlacedGames[] = {
    {"PartyLobbyUnderTheDialog", "--room regular --seed 1548 --pos 6,49", 0, 13, Disturbance::None},
    {"SoloAtTheCorner", "--solo classic --seed 7 --pos 0,0", 0, 13, Disturbance::None},
};

using AssistantBesideGame = AssistantGame;

TEST_P(AssistantBesideGame, MovesOffThePageAndPlaysTheGame)
{
    const GameCase& game = GetParam();
    ASSERT_TRUE(m_table.Start(game.arguments));
    MovePointerSteadily(kRestPoint);
    ASSERT_TRUE(m_assistant.Start("", "/debuglog"));
    RECT rcDialog, rcPage, rcOverlap;
    GetWindowRect(m_assistant.Dialog(), &rcDialog);
    GetWindowRect(m_table.Page(), &rcPage);
    ASSERT_TRUE(IntersectRect(&rcOverlap, &rcDialog, &rcPage)) << "the dialog does not open over the page";

    ASSERT_TRUE(m_assistant.SwitchAutoPlayOn(30000)) << m_table.Tail(8);
    StartTheGamesTime();
    GetWindowRect(m_assistant.Dialog(), &rcDialog);
    GetWindowRect(m_table.Page(), &rcPage);
    EXPECT_FALSE(IntersectRect(&rcOverlap, &rcDialog, &rcPage)) << "the dialog stays over the page";

    ASSERT_TRUE(WaitInTheGamesTime("game over", 0)) << "the game did not end";
    // Playing again is on: the user ends it.
    m_assistant.ClickButton(kIdAutoPlay);
    EXPECT_TRUE(m_assistant.WaitForAutoPlay(false, 10000));
    const TableGameLog log(m_table.Lines());
    ExpectPlayedByTheRules(log, game.nCells);
}

INSTANTIATE_TEST_SUITE_P(Placed, AssistantBesideGame, ::testing::ValuesIn(kPlacedGames),
                         [](const ::testing::TestParamInfo<GameCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
