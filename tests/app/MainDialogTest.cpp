// The main dialog in this process, run modally as the program runs it, with a script that
// runs on its own thread once it is up: start-up, the layout, folding, the button rules, and
// statistics and hints against the testbed table run as its own process.

#include "app/MainDialog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>

#include "app/Globals.h"
#include "engine/Globals.h"
#include "screen/Globals.h"
#include "settings/Globals.h"
#include "tests/app/DialogUnderTest.h"
#include "tests/app/TableGameLog.h"
#include "tests/screen/TableTruth.h"
#include "tests/testbed/TableProcess.h"
#include "toolkit/Wait.h"
#include "ui/Globals.h"

namespace {

RECT ClientRectOf(HWND hDialog, int nID)
{
    RECT rc;
    GetWindowRect(GetDlgItem(hDialog, nID), &rc);
    MapWindowPoints(nullptr, hDialog, reinterpret_cast<POINT*>(&rc), 2);
    return rc;
}

const int kIdAutoPlay = 1003, kIdShowHint = 1004, kIdPlayHint = 1005, kIdCollapse = 1006, kIdPanel = 1009;

TEST_F(MainDialog, StartsWithItsTextsLayoutTrayRecordAndStateString)
{
    g_strEmptyState.Empty();
    Run([](CDialogUnderTest& dlg) {
        EXPECT_EQ(g_hMainWnd, dlg.m_hWnd);
        EXPECT_EQ(g_strEmptyState, CString('.', 38));
        EXPECT_TRUE(dlg.m_bReady);
        EXPECT_FALSE(dlg.m_bClockEnabled);
        const char* const kTexts[] = {"", "", "Games: 0", "", "Plastic board and dice only"};
        for (int i = 0; i < 5; ++i)
            EXPECT_STREQ(dlg.GetStatusText(i), kTexts[i]) << "slot " << i;

        // The skin's size whatever the template's font comes out as.
        RECT rc;
        dlg.GetClientRect(&rc);
        EXPECT_EQ(rc.right - rc.left, 227);
        EXPECT_EQ(rc.bottom - rc.top, 328);
        const struct
        {
            int nID;
            RECT rc;
        } kPlaces[] = {{kIdShowHint, {15, 235, 107, 266}},  {kIdPlayHint, {15, 269, 107, 300}},
                       {kIdAutoPlay, {119, 235, 211, 266}}, {kIdCollapse, {119, 269, 211, 300}},
                       {kIdPanel, {8, 11, 220, 188}},       {1010, {152, 309, 223, 323}}};
        for (const auto& place : kPlaces) {
            const RECT rcControl = ClientRectOf(dlg, place.nID);
            EXPECT_TRUE(EqualRect(&place.rc, &rcControl)) << "control " << place.nID;
        }

        // No settings file: always on top.
        EXPECT_TRUE(GetWindowLongPtrA(dlg, GWL_EXSTYLE) & WS_EX_TOPMOST);
        EXPECT_EQ(g_nidTray.cbSize, sizeof(NOTIFYICONDATAA));
        EXPECT_EQ(g_nidTray.hWnd, dlg.m_hWnd);
        EXPECT_EQ(g_nidTray.uID, 1u);
        EXPECT_EQ(g_nidTray.uFlags, static_cast<UINT>(NIF_MESSAGE | NIF_ICON | NIF_TIP));
        EXPECT_EQ(g_nidTray.uCallbackMessage, static_cast<UINT>(WM_USER + 25));
        EXPECT_NE(g_nidTray.hIcon, nullptr);
        EXPECT_STREQ(g_nidTray.szTip, "Korvo Pellow");
    });
}

TEST_F(MainDialog, AlwaysOnTopOffLeavesTheDialogAmongTheOthers)
{
    WriteSettings("[GENERAL]\nAlwaysOnTop:=0\n");
    Run([](CDialogUnderTest& dlg) { EXPECT_FALSE(GetWindowLongPtrA(dlg, GWL_EXSTYLE) & WS_EX_TOPMOST); });
}

TEST(ResolutionFactor, GrowsTheWindowAbove96DotsPerInch)
{
    const struct
    {
        int x, y;
        double factor;
    } kCases[] = {{72, 72, 0},      {96, 96, 0},      {120, 96, 1.18},  {120, 120, 1.18}, {121, 121, 1.21},
                  {144, 144, 1.21}, {145, 145, 1.39}, {192, 192, 1.39}, {96, 97, 0}};
    for (const auto& c : kCases)
        EXPECT_EQ(ResolutionFactor(c.x, c.y), c.factor) << c.x << " x " << c.y;
}

TEST_F(MainDialog, CollapseFoldsTheButtonsUpAndExpandBringsThemBack)
{
    Run([](CDialogUnderTest& dlg) {
        RECT rcBefore, rcButton;
        dlg.GetWindowRect(&rcBefore);
        const RECT rcAutoPlay = ClientRectOf(dlg, kIdAutoPlay);
        dlg.SendMessage(WM_COMMAND, kIdCollapse);
        RECT rcFolded;
        dlg.GetWindowRect(&rcFolded);
        EXPECT_EQ(rcFolded.bottom - rcFolded.top, rcBefore.bottom - rcBefore.top - 232);
        rcButton = ClientRectOf(dlg, kIdAutoPlay);
        EXPECT_EQ(rcButton.top, rcAutoPlay.top - 232);
        EXPECT_FALSE(IsWindowVisible(GetDlgItem(dlg, kIdPanel)));
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dlg, kIdShowHint)));
        char text[16] = "";
        GetDlgItemTextA(dlg, kIdCollapse, text, sizeof(text));
        EXPECT_STREQ(text, "Expand");

        // Unfolded while auto-play runs, Show Hint stays off.
        g_bAutoPlay = true;
        dlg.SendMessage(WM_COMMAND, kIdCollapse);
        g_bAutoPlay = false;
        RECT rcAfter;
        dlg.GetWindowRect(&rcAfter);
        EXPECT_TRUE(EqualRect(&rcAfter, &rcBefore));
        rcButton = ClientRectOf(dlg, kIdAutoPlay);
        EXPECT_TRUE(EqualRect(&rcAutoPlay, &rcButton));
        EXPECT_TRUE(IsWindowVisible(GetDlgItem(dlg, kIdPanel)));
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dlg, kIdShowHint)));
        GetDlgItemTextA(dlg, kIdCollapse, text, sizeof(text));
        EXPECT_STREQ(text, "Collapse");
    });
}

TEST_F(MainDialog, SwitchingAutoPlayOffRestoresPlayAgainUnderAPlayTime)
{
    const struct
    {
        int nPlayTime;
        bool bPlayAgainAfter;
    } kCases[] = {{0, true}, {5, true}, {6, false}};
    for (const auto& c : kCases) {
        Run([&](CDialogUnderTest& dlg) {
            g_nPlayTime = c.nPlayTime;
            g_bAlwaysPlayAgain = false;
            g_bAutoPlay = true; // as after the play time ran out
            dlg.OnAutoPlay();
            EXPECT_FALSE(g_bAutoPlay);
            EXPECT_EQ(g_bAlwaysPlayAgain, c.bPlayAgainAfter) << "play time " << c.nPlayTime;
        });
    }
    g_nPlayTime = 6;
    g_bAlwaysPlayAgain = true;
}

TEST_F(MainDialog, WithoutAGameTheStatusSaysSoAndAutoPlayDoesNotStart)
{
    Run([](CDialogUnderTest& dlg) {
        EXPECT_TRUE(WaitUntil([&] { return dlg.GetStatusText(0) == CString("Game Not Found"); }, 3000))
            << static_cast<const char*>(dlg.GetStatusText(0));
        dlg.SendMessage(WM_COMMAND, kIdAutoPlay);
        EXPECT_FALSE(g_bAutoPlay);
        dlg.SendMessage(WM_COMMAND, kIdPlayHint);
        EXPECT_FALSE(g_bAutoPlay);
        EXPECT_FALSE(g_bSingleMove);
    });
}

TEST(GameStatistics, CountGameEndTakesWhatTheLayoutAllows)
{
    const struct
    {
        const char* name;
        bool bSolo, bLeftThird;
        int nScore;
        int nGames, nBest, nTokens;
    } kCases[] = {
        {"party 10000 counts", false, false, 10000, 1, 10000, 10000},
        {"party 10001 is a misreading", false, false, 10001, 1, 0, 0},
        {"negative counts 0", false, false, -5, 1, 0, 0},
        {"single player above 10000 counts", true, false, 12345, 1, 12345, 12345},
        {"left third counts no game", false, true, 150, 0, 150, 150},
    };
    for (const auto& c : kCases) {
        g_nGamesCount = g_nBestScore = g_nTokenTotal = 0;
        g_bSoloLayout = c.bSolo;
        g_bAnchorLeftThird = c.bLeftThird;
        CountGameEnd(c.nScore);
        EXPECT_EQ(g_nGamesCount, c.nGames) << c.name;
        EXPECT_EQ(g_nBestScore, c.nBest) << c.name;
        EXPECT_EQ(g_nTokenTotal, c.nTokens) << c.name;
    }
    // A run of huge single-player readings stops at the largest total.
    g_bSoloLayout = true;
    g_bAnchorLeftThird = false;
    CountGameEnd(2147483647);
    CountGameEnd(2147483647);
    EXPECT_EQ(g_nTokenTotal, 2147483647);
    g_bSoloLayout = false;
}

struct StatsCase
{
    const char* arguments;
    int nVariant;
    bool bParty;
};

TEST_F(DialogAtTable, CountsAGameOnceWithItsScore)
{
    for (const StatsCase& c :
         {StatsCase{"--room regular --seed 21", 0, true}, StatsCase{"--solo --seed 22", 1, false}}) {
        SCOPED_TRACE(c.arguments);
        SetUp();
        Start(c.arguments, c.nVariant);
        Run([&](CDialogUnderTest& dlg) {
            ASSERT_TRUE(WaitUntil([&] { return dlg.m_screen.IsGameFound(); }, 15000)) << m_table.Tail(4);
            if (c.bParty) {
                EXPECT_STREQ(dlg.GetStatusText(3), "Best: 0");
                EXPECT_STREQ(dlg.GetStatusText(4), "Tokens: 0");
            }
            // Seen running in front, then played to its end quicker than the dialog looks.
            WaitPumping(1500);
            ASSERT_TRUE(PlayUntil("game over", 400)) << m_table.Tail(8);
            const int nFinal = TableGameLog(m_table.Lines()).nFinal;
            ASSERT_TRUE(WaitUntil([&] { return g_nGamesCount == 1; }, 5000));
            // The result stays on screen: no second count.
            WaitPumping(Deadline(2000));
            EXPECT_STREQ(dlg.GetStatusText(2), "Games: 1");
            EXPECT_EQ(dlg.GetStatusText(3), CString("Best: ") + std::to_string(nFinal).c_str());
            EXPECT_EQ(dlg.GetStatusText(4), CString("Tokens: ") + std::to_string(nFinal).c_str());
        });
        m_table.Stop();
    }
}

TEST_F(DialogAtTable, ShowHintMarksTheEnginesClickAndPlayHintPlaysOneMove)
{
    WriteSettings("[GENERAL]\nAlwaysHint:=0\n[SPEED]\nPlaySpeed:=1\n");
    Start("--solo classic --seed 23", 0);
    Run([&](CDialogUnderTest& dlg) {
        ASSERT_TRUE(PlayToTheFirstRoll(dlg)) << m_table.Tail(8);
        SetForegroundWindow(m_table.Frame());

        // Nothing while auto-play runs or a pass waits for the engine.
        g_vecScreenDice.clear();
        dlg.m_bReady = false;
        dlg.OnShowHint();
        dlg.OnPlayHint();
        dlg.m_bReady = true;
        g_bAutoPlay = true;
        dlg.OnShowHint();
        dlg.OnPlayHint();
        g_bAutoPlay = false;
        EXPECT_TRUE(g_vecScreenDice.empty());
        EXPECT_FALSE(g_bSingleMove);

        g_ptShownMarkers[0] = {-1, -1};
        g_ptHint = {-1, -1};
        dlg.SendMessage(WM_COMMAND, kIdShowHint);
        ASSERT_TRUE(WaitUntil([] { return g_ptShownMarkers[0].x != -1; }, 5000));
        // The marker sits on the panel's picture of the game area where the hint points.
        const RECT& rc = g_rcSnapshot;
        const int w = rc.right - rc.left + 1, h = rc.bottom - rc.top + 1;
        EXPECT_EQ(g_ptShownMarkers[0].x,
                  static_cast<int>(std::min(w, 210) / static_cast<double>(w) * (g_ptHint.x - rc.left) + 1) -
                      4);
        EXPECT_EQ(g_ptShownMarkers[0].y,
                  static_cast<int>(std::min(h, 160) / static_cast<double>(h) * (g_ptHint.y - rc.top) + 6));
        // And the hint is a die or a cell of the table.
        bool bOnTarget = false;
        for (const TableTarget& target : m_table.Targets()) {
            POINT pt = g_ptHint;
            bOnTarget |= (target.action == "die" || target.action == "cell") && PtInRect(&target.rc, pt);
        }
        EXPECT_TRUE(bOnTarget) << g_ptHint.x << "," << g_ptHint.y << "\n" << m_table.Last("targets");

        const size_t nLines = m_table.Lines().size();
        const size_t nClicksBefore = CountClicks(m_table);
        dlg.SendMessage(WM_COMMAND, kIdPlayHint);
        EXPECT_TRUE(g_bAutoPlay && g_bSingleMove);
        ASSERT_TRUE(WaitUntil([] { return !g_bAutoPlay; }, 10000));
        // The page takes the click, and no other comes.
        EXPECT_TRUE(WaitUntil([&] { return CountClicks(m_table) > nClicksBefore; }, 2000));
        WaitPumping(Deadline(1500));
        int nClicks = 0;
        const std::vector<std::string> lines = m_table.Lines();
        for (size_t i = nLines; i < lines.size(); ++i) {
            if (StartsWith(lines[i], "click ")) {
                ++nClicks;
                EXPECT_NE(LogValue(lines[i], "target"), "none") << lines[i];
            }
        }
        EXPECT_EQ(nClicks, 1) << m_table.Tail(12);
        EXPECT_FALSE(g_bSingleMove);
    });
}

// A hint that Show Hint put up belongs to the options and the play it was asked under: new
// options, or auto-play (even stopped before it played), take it away for good.
TEST_F(DialogAtTable, NewOptionsAndAutoPlayTakeAShownHintAway)
{
    WriteSettings("[GENERAL]\nAlwaysHint:=0\n");
    Start("--solo classic --seed 27", 0);
    Run([&](CDialogUnderTest& dlg) {
        ASSERT_TRUE(PlayToTheFirstRoll(dlg)) << m_table.Tail(8);
        const struct
        {
            const char* name;
            std::function<void()> apply;
        } kChanges[] = {
            {"options closed with OK",
             [&] {
                 WhenShown(nullptr, "Program options",
                           [](HWND hWnd) { PostMessageA(hWnd, WM_COMMAND, IDOK, 0); });
                 dlg.SendMessage(WM_COMMAND, 32771);
             }},
            {"auto-play started and stopped",
             [&] {
                 dlg.SendMessage(WM_COMMAND, kIdAutoPlay);
                 EXPECT_TRUE(g_bAutoPlay);
                 dlg.SendMessage(WM_COMMAND, kIdAutoPlay);
                 EXPECT_FALSE(g_bAutoPlay);
             }},
        };
        for (const auto& change : kChanges) {
            SCOPED_TRACE(change.name);
            g_ptShownMarkers[0] = {-1, -1};
            dlg.SendMessage(WM_COMMAND, kIdShowHint);
            ASSERT_TRUE(WaitUntil([] { return g_ptShownMarkers[0].x != -1; }, 5000));
            change.apply();
            EXPECT_EQ(g_ptShownMarkers[0].x, -1) << "the hint stayed";
            // The monitor goes on reading the same table.
            WaitPumping(Deadline(1500));
            EXPECT_EQ(g_ptShownMarkers[0].x, -1) << "the hint came back";
        }
    });
}

} // namespace
