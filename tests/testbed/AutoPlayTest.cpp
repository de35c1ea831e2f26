// Whole games played by the screen reader and the move engine through the auto-play driver
// on the testbed table: the table's log must show a finished game of legal moves only, with
// every cell scored, the right final score, and the next game started by play-again.

#include "testbed/AutoPlay.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "engine/Globals.h"
#include "screen/GameScreen.h"
#include "screen/Globals.h"
#include "settings/Globals.h"
#include "tests/testbed/TableProcess.h"
#include "toolkit/Wait.h"

namespace {

const int kMaxPasses = 600;
const int kNextGamePasses = 40;
const int kUpperCells = 6;
const DWORD kPointerSettleMs = 100;
const int kUpperBonusFrom = 63;
const int kUpperBonus = 35;

bool StartsWith(const std::string& line, const char* prefix)
{
    return line.compare(0, std::strlen(prefix), prefix) == 0;
}

bool IsUpperCell(const std::string& name)
{
    static const char* const kUpper[kUpperCells] = {"Ones", "Twos", "Threes", "Fours", "Fives", "Sixes"};
    for (const char* upper : kUpper) {
        if (name == upper)
            return true;
    }
    return false;
}

struct GameCase
{
    const char* name;
    const char* arguments;
    int nGameMode;
    size_t nCells;
    const char* nextGame; // the table's line when play-again has started the next game
};

const GameCase kGames[] = {
    {"Regular", "--room regular --seed 3", 0, 13, "game start party regular"},
    {"Fast", "--room fast --seed 4", 0, 13, "game start party fast"},
    {"Wild", "--room wild --seed 5", 0, 13, "game start party wild"},
    {"Classic", "--room classic --seed 6", 0, 6, "game start party classic"},
    {"SoloClassic", "--solo classic --seed 7", 0, 13, "game start solo classic"},
    {"SoloTournament", "--solo tournament --seed 8", 1, 13, "game start solo tournament"},
    {"SoloChallenge", "--solo challenge --seed 9", 2, 13, "game start solo challenge"},
};

void PrintTo(const GameCase& game, std::ostream* os)
{
    *os << game.arguments;
}

class AutoPlayGame : public ::testing::TestWithParam<GameCase>
{
protected:
    void SetUp() override
    {
        g_hConfirmedGameWnd = nullptr;
        g_hMainWnd = nullptr;
        g_bSingleMove = false;
        g_nPlaySpeed = 1;
        g_nGameMode = GetParam().nGameMode;
        ForgetLastGame();
        ASSERT_TRUE(m_table.Start(GetParam().arguments));
        SetForegroundWindow(m_table.Frame());
        RestPointer(kPointerSettleMs);
        ASSERT_TRUE(LocateSettledGame()) << m_table.Tail(8);
        m_autoPlay.SetPause([this](const AutoPlayPass& pass) { WaitForTable(pass); });
    }
    void TearDown() override
    {
        g_bAlwaysPlayAgain = true;
        g_nPlaySpeed = 2;
        g_nGameMode = 0;
        g_hConfirmedGameWnd = nullptr;
    }

    // Auto-play is switched on over a game already on screen, as the user would: found
    // where the table says it is, once the table has settled the page to its new size.
    bool LocateSettledGame()
    {
        for (DWORD dwStart = GetTickCount(); GetTickCount() - dwStart < 10000; WaitPumping(50)) {
            POINT anchor = {-1, -1};
            std::sscanf(LogValue(m_table.Last("screen "), "anchor").c_str(), "%ld,%ld", &anchor.x, &anchor.y);
            if (m_screen.LocateGame() && m_screen.GetAnchor().x == anchor.x &&
                m_screen.GetAnchor().y == anchor.y)
                return true;
        }
        return false;
    }

    // Each case starts as the program would: nothing read, nothing decided.
    static void ForgetLastGame()
    {
        g_vecScreenDice.clear();
        g_slotsScreen.Reset();
        g_strPrevState.Empty();
        g_vecPrevDice.clear();
        g_slotsPrev.Reset();
        g_ptHint = {-1, -1};
    }

    // Under Wine a synthetic click can be pulled back to where the pointer rested when it
    // rested on the window clicked, so it rests on the bare desktop beside the table.
    static void RestPointer(DWORD dwSettleMs)
    {
        const POINT kRest = {1000, 900};
        SetCursorPos(kRest.x, kRest.y);
        POINT pt = {};
        for (int i = 0; i < 100 && (GetCursorPos(&pt), pt.x != kRest.x || pt.y != kRest.y); ++i)
            WaitPumping(5);
        WaitPumping(dwSettleMs);
    }

    // In place of the step pause, which would make seven games take many minutes: after a
    // click, until the pointer rests again and the table has logged what it made of the
    // click (it paints before it logs); after a pass that clicked nothing, a moment. The
    // pointer must settle because under Wine it drifts back to where the X pointer last
    // rested some 100 ms after a synthetic move, and a click made before then may land on
    // the last click's point.
    void WaitForTable(const AutoPlayPass& pass)
    {
        if (pass.actions.empty()) {
            WaitPumping(20);
        } else {
            // The next pass's analysis comes before its click, so half the settling will do here.
            RestPointer(kPointerSettleMs / 2);
            for (DWORD dwStart = GetTickCount();
                 !ClickAnswered() && GetTickCount() - dwStart < GameScreen::GetStepPauseMs();)
                WaitPumping(5);
        }
        m_nLogged = m_table.Lines().size();
    }

    // The table has logged a click since the last pass, and what it made of it: a click
    // beside every target ends there, others end in a refusal or the next screen report.
    bool ClickAnswered() const
    {
        std::vector<std::string> lines = m_table.Lines();
        for (size_t i = m_nLogged; i < lines.size(); ++i) {
            if (!StartsWith(lines[i], "click "))
                continue;
            if (LogValue(lines[i], "target") == "none")
                return true;
            for (size_t j = i + 1; j < lines.size(); ++j) {
                if (StartsWith(lines[j], "targets") || StartsWith(lines[j], "ignored"))
                    return true;
            }
        }
        return false;
    }

    TableProcess m_table;
    GameScreen m_screen;
    Engine m_engine;
    AutoPlay m_autoPlay{m_screen, m_engine};
    size_t m_nLogged = 0;
};

TEST_P(AutoPlayGame, PlaysAWholeGameByTheRulesAndStartsTheNext)
{
    const GameCase& game = GetParam();
    g_bAlwaysPlayAgain = false;
    ASSERT_EQ(m_autoPlay.Run(1, kMaxPasses, [](const AutoPlayPass&) { return true; }), 1) << m_table.Tail(20);

    std::vector<std::string> lines = m_table.Lines();
    std::set<std::string> cells;
    int nSum = 0, nUpper = 0, nFinal = -1;
    for (const std::string& line : lines) {
        if (StartsWith(line, "score ")) {
            std::string cell = LogValue(line, "cell");
            int nPoints = std::stoi(LogValue(line, "points"));
            EXPECT_TRUE(cells.insert(cell).second) << "scored twice: " << line;
            nSum += nPoints;
            nUpper += IsUpperCell(cell) ? nPoints : 0;
        }
        if (StartsWith(line, "game over "))
            nFinal = std::stoi(LogValue(line, "score"));
    }
    ASSERT_NE(nFinal, -1) << "the game did not end\n" << m_table.Tail(20);
    EXPECT_EQ(cells.size(), game.nCells);
    EXPECT_EQ(nFinal, nSum + (nUpper >= kUpperBonusFrom ? kUpperBonus : 0));
    // Play-again off: the run stopped on the result screen, which still shows the score.
    EXPECT_EQ(m_screen.ReadScore(), nFinal);

    size_t nGameOver = lines.size();
    g_bAlwaysPlayAgain = true;
    m_autoPlay.Run(1, kNextGamePasses, [this, nGameOver](const AutoPlayPass&) {
        return !m_table.WaitFor("game start", nGameOver, 0);
    });
    EXPECT_TRUE(m_table.WaitFor(game.nextGame, nGameOver, 0)) << m_table.Tail(20);

    // No click of either game is refused, and every click, between the games too, lands on a target.
    std::vector<std::string> all = m_table.Lines();
    std::string screen;
    for (const std::string& line : all) {
        if (StartsWith(line, "screen "))
            screen = line;
        EXPECT_FALSE(StartsWith(line, "ignored")) << "a refused move: " << line;
        if (StartsWith(line, "click "))
            EXPECT_NE(LogValue(line, "target"), "none")
                << "a click beside every target: " << line << "\non " << screen;
    }
}

INSTANTIATE_TEST_SUITE_P(Tables, AutoPlayGame, ::testing::ValuesIn(kGames),
                         [](const ::testing::TestParamInfo<GameCase>& info) {
                             return std::string(info.param.name);
                         });

// Minimising and restoring the browser again and again while auto-play runs: the page fit
// never acts on the window while it restores, the window stays on the work area at the page's
// size, no click goes beside a target, and the game still comes to its end.
class AutoPlayMinimised : public AutoPlayGame
{
};

TEST_P(AutoPlayMinimised, ThirtyMinimiseAndRestoreCyclesDoNotStopTheGame)
{
    const int kCycles = 30;
    const HWND hFrame = m_table.Frame();
    int nPass = 0, nCycles = 0;
    bool bMinimised = false;
    g_bAlwaysPlayAgain = false;
    const int nGames = m_autoPlay.Run(1, kMaxPasses, [&](const AutoPlayPass&) {
        if (bMinimised) {
            ShowWindow(hFrame, SW_RESTORE);
            SetForegroundWindow(hFrame);
            bMinimised = false;
        } else if (++nPass % 3 == 0 && nCycles < kCycles) {
            ShowWindow(hFrame, SW_MINIMIZE);
            bMinimised = true;
            ++nCycles;
        }
        return true;
    });
    if (bMinimised)
        ShowWindow(hFrame, SW_RESTORE);
    EXPECT_EQ(nCycles, kCycles);
    EXPECT_EQ(nGames, 1) << m_table.Tail(20);

    RECT rcFrame, rcPage;
    GetWindowRect(hFrame, &rcFrame);
    GetWindowRect(m_table.Page(), &rcPage);
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof(monitor);
    GetMonitorInfo(MonitorFromWindow(hFrame, MONITOR_DEFAULTTONEAREST), &monitor);
    RECT rcInside;
    IntersectRect(&rcInside, &rcFrame, &monitor.rcWork);
    EXPECT_TRUE(EqualRect(&rcInside, &rcFrame)) << "the window left the work area";
    EXPECT_EQ(rcPage.right - rcPage.left, 848);
    EXPECT_EQ(rcPage.bottom - rcPage.top, 600);
    for (const std::string& line : m_table.Lines()) {
        EXPECT_FALSE(StartsWith(line, "ignored")) << "a refused move: " << line;
        if (StartsWith(line, "click "))
            EXPECT_NE(LogValue(line, "target"), "none") << "a click beside every target: " << line;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, AutoPlayMinimised, ::testing::Values(kGames[0]),
                         [](const ::testing::TestParamInfo<GameCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
