// The main loop of the dialog in this process beside the testbed table: the timers it arms,
// no reading of a game that another window covers, and a hint that stays while it holds.

#include "app/MainDialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Globals.h"
#include "screen/Globals.h"
#include "settings/Globals.h"
#include "tests/app/AssistantProcess.h"
#include "tests/app/DialogUnderTest.h"
#include "tests/app/TableGameLog.h"
#include "tests/screen/TableTruth.h"
#include "tests/testbed/TableProcess.h"
#include "tests/toolkit/ImportPatch.h"
#include "tests/toolkit/InputLog.h"
#include "toolkit/Wait.h"
#include "ui/Globals.h"

// The import of SetTimer that the dialog's code, linked into this test, calls through.
extern "C" decltype(&SetTimer) __imp_SetTimer;

namespace {

const int kIdShowHint = 1004, kIdPanel = 1009;
const COLORREF kArrowRed = RGB(224, 0, 0);

// Every timer armed on the main dialog while the log lives, with its interval.
class TimerLog
{
public:
    TimerLog()
    {
        s_pfnReal = __imp_SetTimer;
        Patch(&Record);
    }
    ~TimerLog() { Patch(s_pfnReal); }

    static std::vector<std::pair<UINT_PTR, UINT>> s_armed;

private:
    static UINT_PTR WINAPI Record(HWND hWnd, UINT_PTR nID, UINT nElapse, TIMERPROC pfn)
    {
        if (hWnd && hWnd == g_hMainWnd)
            s_armed.emplace_back(nID, nElapse);
        return s_pfnReal(hWnd, nID, nElapse, pfn);
    }
    static void Patch(decltype(&SetTimer) pfn) { PatchImport(__imp_SetTimer, pfn); }

    static decltype(&SetTimer) s_pfnReal;
};
std::vector<std::pair<UINT_PTR, UINT>> TimerLog::s_armed;
decltype(&SetTimer) TimerLog::s_pfnReal = nullptr;

// The intervals the timer was armed with, in order.
std::vector<UINT> Armed(UINT_PTR nID)
{
    std::vector<UINT> vec;
    for (const auto& armed : TimerLog::s_armed) {
        if (armed.first == nID)
            vec.push_back(armed.second);
    }
    return vec;
}

TEST_F(MainDialog, TimersRunAtTheirIntervals)
{
    TimerLog log;
    TimerLog::s_armed.clear();
    Run([](CDialogUnderTest& dlg) {
        // Monitoring from the start; the clock may show only after a minute.
        EXPECT_EQ(Armed(CBaseTemplateDlg::kTimerMonitor).front(), 500u);
        EXPECT_EQ(Armed(CBaseTemplateDlg::kTimerClockEnable), std::vector<UINT>{60000u});

        const UINT kHours[] = {3600000, 7200000, 14400000, 28800000, 57600000, 86400000};
        for (int nPlayTime = 0; nPlayTime <= 6; ++nPlayTime) {
            TimerLog::s_armed.clear();
            g_nPlayTime = nPlayTime;
            dlg.StartPlayTimeTimer();
            EXPECT_EQ(Armed(CBaseTemplateDlg::kTimerPlayTime),
                      nPlayTime < 6 ? std::vector<UINT>{kHours[nPlayTime]} : std::vector<UINT>{})
                << "play time " << nPlayTime;
        }
        g_nPlayTime = 6;

        // With the game not in front, one wait of three seconds, then the game is brought
        // forward and the check goes on every half second.
        TimerLog::s_armed.clear();
        for (int i = 0; i < 3; ++i)
            dlg.SendMessage(WM_TIMER, CBaseTemplateDlg::kTimerKeepInFront);
        const std::vector<UINT> waits = Armed(CBaseTemplateDlg::kTimerKeepInFront);
        ASSERT_EQ(waits.size(), 3u);
        const bool bWaitThenCheck =
            (waits[0] == 3000 && waits[1] == 500) || (waits[1] == 3000 && waits[2] == 500);
        EXPECT_TRUE(bWaitThenCheck) << waits[0] << " " << waits[1] << " " << waits[2];
        dlg.KillTimer(CBaseTemplateDlg::kTimerKeepInFront);
    });
}

// A plain window of this process over a rectangle of the screen; click-through on request.
class CoverWindow
{
public:
    CoverWindow(const RECT& rc, bool bClickThrough)
    {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = DefWindowProcA;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH));
        wc.lpszClassName = "QvCover";
        RegisterClassA(&wc);
        const DWORD dwExStyle = bClickThrough ? WS_EX_LAYERED | WS_EX_TRANSPARENT : 0;
        m_hWnd = CreateWindowExA(dwExStyle, "QvCover", "Cover", WS_POPUP, rc.left, rc.top, rc.right - rc.left,
                                 rc.bottom - rc.top, nullptr, nullptr, wc.hInstance, nullptr);
        if (bClickThrough)
            SetLayeredWindowAttributes(m_hWnd, 0, 128, LWA_ALPHA);
        ShowWindow(m_hWnd, SW_SHOWNOACTIVATE);
        WaitPumping(100);
    }
    ~CoverWindow() { DestroyWindow(m_hWnd); }
    CoverWindow(const CoverWindow&) = delete;
    CoverWindow& operator=(const CoverWindow&) = delete;

private:
    HWND m_hWnd; // owned
};

// A rectangle of the table's game-window coordinates (inclusive) on the screen.
RECT OnScreen(const TableProcess& table, RECT rc)
{
    RECT rcFrame;
    GetWindowRect(table.Frame(), &rcFrame);
    return RECT{rcFrame.left + rc.left, rcFrame.top + rc.top, rcFrame.left + rc.right + 1,
                rcFrame.top + rc.bottom + 1};
}

RECT FirstTarget(const TableProcess& table, const char* pszAction)
{
    for (const TableTarget& target : table.Targets()) {
        if (target.action == pszAction)
            return target.rc;
    }
    return RECT{};
}

bool IsCoveredText(CDialogUnderTest& dlg)
{
    return dlg.GetStatusText(0) == CString("Game is covered");
}

TEST_F(DialogAtTable, ACoveredGameGivesNoHintAndNoClickUntilTheCoverGoes)
{
    WriteSettings("[SPEED]\nPlaySpeed:=1\n");
    Start("--solo classic --seed 24", 0);
    Run([&](CDialogUnderTest& dlg) {
        ASSERT_TRUE(PlayToTheFirstRoll(dlg)) << m_table.Tail(8);
        // "Always hint" is on by default: the monitor pass shows the hint by itself.
        g_ptShownMarkers[0] = {-1, -1};
        ASSERT_TRUE(WaitUntil([] { return g_ptShownMarkers[0].x != -1; }, 5000));

        const POINT anchor = LastTruth(m_table).anchor;
        const struct
        {
            const char* name;
            RECT rc; // game-window coordinates, inclusive
        } kCovers[] = {
            {"a score cell", FirstTarget(m_table, "cell")},
            {"a die", FirstTarget(m_table, "die")},
            {"the roll marks", {anchor.x + 73, anchor.y + 348, anchor.x + 174, anchor.y + 370}},
        };
        InputLog input;
        for (const auto& c : kCovers) {
            SCOPED_TRACE(c.name);
            ASSERT_FALSE(IsRectEmpty(&c.rc));
            {
                CoverWindow cover(OnScreen(m_table, c.rc), false);
                EXPECT_TRUE(WaitUntil([&] { return IsCoveredText(dlg); }, 3000));
                WaitPumping(Deadline(600));
                EXPECT_EQ(g_ptShownMarkers[0].x, -1) << "a hint for a covered table";

                const size_t nClicks = CountClicks(m_table);
                input.Clear();
                SetForegroundWindow(m_table.Frame());
                dlg.OnAutoPlay();
                ASSERT_TRUE(g_bAutoPlay);
                WaitPumping(Deadline(2500));
                EXPECT_EQ(input.Presses(), 0u) << "pressed while covered";
                EXPECT_EQ(CountClicks(m_table), nClicks);
            }
            EXPECT_TRUE(WaitUntil([&] { return CountClicks(m_table) > 0 && input.Presses() > 0; }, 8000))
                << "no play once the cover went";
            EXPECT_TRUE(WaitUntil([&] { return !IsCoveredText(dlg); }, 2000));
            dlg.OnAutoPlay();
            ASSERT_FALSE(g_bAutoPlay);
            SettleTable(m_table, m_table.Lines().size());
        }

        // A click-through overlay lies over nothing that the game reads or the mouse reaches.
        CoverWindow overlay(OnScreen(m_table, FirstTarget(m_table, "cell")), true);
        g_ptShownMarkers[0] = {-1, -1};
        EXPECT_TRUE(WaitUntil([] { return g_ptShownMarkers[0].x != -1; }, 5000));
        EXPECT_FALSE(IsCoveredText(dlg));
    });
}

// Samples of the panel as painted for Deadline(dwQuietMs): how many show the arrow, and how many
// do not.
std::pair<int, int> SampleArrow(HWND hPanel, DWORD dwQuietMs)
{
    std::pair<int, int> seen;
    const DWORD dwMs = Deadline(dwQuietMs);
    for (DWORD dwStart = GetTickCount(); GetTickCount() - dwStart < dwMs; WaitPumping(60)) {
        RECT rc;
        GetClientRect(hPanel, &rc);
        HDC hDC = GetDC(hPanel);
        bool bArrow = false;
        for (int y = 0; y < rc.bottom && !bArrow; y += 2)
            for (int x = 0; x < rc.right && !bArrow; ++x)
                bArrow = GetPixel(hDC, x, y) == kArrowRed;
        ReleaseDC(hPanel, hDC);
        ++(bArrow ? seen.first : seen.second);
    }
    return seen;
}

TEST_F(DialogAtTable, ShowHintKeepsItsArrowBlinkingUntilTheTableChanges)
{
    WriteSettings("[GENERAL]\nAlwaysHint:=0\n");
    Start("--solo classic --seed 25", 0);
    Run([&](CDialogUnderTest& dlg) {
        ASSERT_TRUE(PlayToTheFirstRoll(dlg)) << m_table.Tail(8);
        const HWND hPanel = GetDlgItem(dlg, kIdPanel);
        g_ptShownMarkers[0] = {-1, -1};
        dlg.SendMessage(WM_COMMAND, kIdShowHint);
        ASSERT_TRUE(WaitUntil([] { return g_ptShownMarkers[0].x != -1; }, 5000));

        // Well after a hint shown once has blinked its last.
        WaitPumping(6000);
        const std::pair<int, int> kept = SampleArrow(hPanel, 2000);
        EXPECT_GT(kept.first, 0) << "the arrow is gone on an unchanged table";
        EXPECT_GT(kept.second, 0) << "the arrow does not blink";

        const size_t nLines = m_table.Lines().size();
        ASSERT_TRUE(m_table.ClickTarget("die"));
        SettleTable(m_table, nLines);
        EXPECT_TRUE(WaitUntil([] { return g_ptShownMarkers[0].x == -1; }, 3000))
            << "the hint stays after a move";
        EXPECT_EQ(SampleArrow(hPanel, 1500).first, 0) << "the arrow stays after a move";
    });
}

// At the start of a turn the advice is a roll, for which the worker leaves no point: the engine's
// own rule names the roll button, and one press of Show Hint marks it.
TEST_F(DialogAtTable, ShowHintMarksTheRollAtTheStartOfATurnOnItsFirstPress)
{
    WriteSettings("[GENERAL]\nAlwaysHint:=0\n");
    Start("--solo classic --seed 28", 0);
    Run([&](CDialogUnderTest& dlg) {
        ASSERT_TRUE(PlayUntil("game start", 10)) << m_table.Tail(8);
        ASSERT_TRUE(WaitUntil(
            [&] {
                const StateString state = dlg.m_screen.Analyse();
                return dlg.m_screen.IsSettled() && state[32] == 'X' && state[34] == 'X';
            },
            15000))
            << "the turn's start with its roll button is not read";
        const RECT rcRoll = FirstTarget(m_table, "roll");
        ASSERT_FALSE(IsRectEmpty(&rcRoll)) << m_table.Last("targets");

        g_ptShownMarkers[0] = {-1, -1};
        dlg.SendMessage(WM_COMMAND, kIdShowHint);
        EXPECT_TRUE(WaitUntil([] { return g_ptShownMarkers[0].x != -1; }, 5000)) << "no hint from one press";
        const POINT ptHint = g_ptHint;
        EXPECT_TRUE(PtInRect(&rcRoll, ptHint)) << ptHint.x << "," << ptHint.y << "\n"
                                               << m_table.Last("targets");
    });
}

// How long the same click on the same table waits after a press of it.
TEST(HoldOff, DoublesForEachRepeatUpToItsLongestAndStartsAgainForANewClick)
{
    const struct
    {
        DWORD dwPreviousMs;
        bool bRepeat;
        DWORD dwNextMs;
    } kCases[] = {
        {0, false, 4000},     {4000, true, 8000},   {16000, true, 32000}, {32000, true, 64000},
        {64000, true, 64000}, {64000, false, 4000}, {8000, false, 4000},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(NextHoldOff(c.dwPreviousMs, c.bRepeat), c.dwNextMs)
            << c.dwPreviousMs << (c.bRepeat ? " ms, repeated" : " ms, a new click");
}

// The table brought in front and read once the page has settled: the reading a click is made for.
bool ReadInFront(CDialogUnderTest& dlg, const TableProcess& table, StateString& state)
{
    SetForegroundWindow(table.Frame());
    return WaitUntil(
        [&] {
            state = dlg.m_screen.Analyse();
            return dlg.m_screen.IsGameFound() && dlg.m_screen.IsSettled();
        },
        5000);
}

// Another reading of the same table, so that the same click on it is a new one.
StateString AnotherReading(StateString state)
{
    state.SetAt(37, state[37] == 'X' ? '.' : 'X');
    return state;
}

// Offers the click on the reading at every pass until it has been played nPlays times: when each
// was played, from the first. The plays may take as long as their waits and a slow machine take.
std::vector<DWORD> PlayTimes(CDialogUnderTest& dlg, const ActionList& actions, const StateString& reading,
                             size_t nPlays, DWORD dwQuietMs)
{
    std::vector<DWORD> times;
    WaitUntil(
        [&] {
            if (dlg.PlayOnce(actions, reading))
                times.push_back(GetTickCount());
            return times.size() == nPlays;
        },
        dwQuietMs);
    return times;
}

// A click that the table takes without a change (beside its targets) is the same click on the
// same table each time: pressed at once, again after 4 s, then after 8 s more. A new click after
// those waits is pressed at once and again after 4 s. Each press comes at the first pass after its
// wait, and long before the wait after it would end.
TEST_F(DialogAtTable, AnUnansweredClickOnAnUnchangedTableWaitsLongerEachTime)
{
    WriteSettings("[GENERAL]\nAlwaysHint:=0\n");
    Start("--solo classic --seed 26", 0);
    Run([&](CDialogUnderTest& dlg) {
        ASSERT_TRUE(PlayToTheFirstRoll(dlg)) << m_table.Tail(8);
        StateString state;
        ASSERT_TRUE(ReadInFront(dlg, m_table, state));

        // The start button's region, which the dice screen leaves empty.
        const ActionList kBeside = {12};
        InputLog input;
        g_bAutoPlay = true;
        const std::vector<DWORD> repeats = PlayTimes(dlg, kBeside, state, 3, 14000);
        ASSERT_EQ(repeats.size(), 3u);
        EXPECT_GE(repeats[1] - repeats[0], 4000u);
        EXPECT_LT(repeats[1] - repeats[0], 8000u);
        EXPECT_GE(repeats[2] - repeats[1], 8000u);
        EXPECT_LT(repeats[2] - repeats[1], 16000u);
        EXPECT_TRUE(WaitUntil([&] { return CountPresses(input) >= 3; }, 1000));
        EXPECT_EQ(CountPresses(input), 3);

        input.Clear();
        const std::vector<DWORD> fresh = PlayTimes(dlg, kBeside, AnotherReading(state), 2, 5500);
        g_bAutoPlay = false;
        ASSERT_EQ(fresh.size(), 2u);
        EXPECT_GE(fresh[1] - fresh[0], 4000u);
        EXPECT_LT(fresh[1] - fresh[0], 8000u) << "a new click held off as long as the click before";
        EXPECT_TRUE(WaitUntil([&] { return CountPresses(input) >= 2; }, 1000));
        EXPECT_EQ(CountPresses(input), 2);
    });
}

// A press that was never sent asked nothing of the table, so it does not lengthen the wait: once
// the page answers again, or the window over the point goes, the press comes within two passes,
// and none goes anywhere before.
TEST_F(DialogAtTable, ARefusedPressLeavesTheWaitAsItWas)
{
    WriteSettings("[GENERAL]\nAlwaysHint:=0\n");
    Start("--solo classic --seed 27", 0);
    Run([&](CDialogUnderTest& dlg) {
        ASSERT_TRUE(PlayToTheFirstRoll(dlg)) << m_table.Tail(8);
        StateString state;
        ASSERT_TRUE(ReadInFront(dlg, m_table, state));

        // The start button's region, which the dice screen leaves empty.
        const ActionList kBeside = {12};
        const RECT rcBeside = OnScreen(m_table, dlg.m_screen.GetRegion(12));
        std::unique_ptr<CoverWindow> cover;
        const struct
        {
            const char* what;
            std::function<void()> refuse, allow;
            StateString reading; // each its own, so that each begins with a new click
        } kRefusals[] = {
            {"a page that does not answer", [&] { SuspendThread(m_table.MainThread()); },
             [&] { ResumeThread(m_table.MainThread()); }, state},
            {"a window over the point", [&] { cover = std::make_unique<CoverWindow>(rcBeside, false); },
             [&] { cover.reset(); }, AnotherReading(state)},
        };
        InputLog input;
        g_bAutoPlay = true;
        for (const auto& r : kRefusals) {
            SCOPED_TRACE(r.what);
            r.refuse();
            input.Clear();
            // Long enough for a refused press counted as pressed to be held off twice.
            int nPlayed = 0;
            for (DWORD dwStart = GetTickCount(); GetTickCount() - dwStart < 5500; WaitPumping(200))
                nPlayed += dlg.PlayOnce(kBeside, r.reading);
            EXPECT_EQ(nPlayed, 0);
            EXPECT_EQ(CountPresses(input), 0) << "pressed while refused";

            r.allow();
            EXPECT_TRUE(WaitUntil([&] { return dlg.PlayOnce(kBeside, r.reading); }, 3000))
                << "no press once it could go";
            EXPECT_TRUE(WaitUntil([&] { return CountPresses(input) >= 1; }, 1000));
            EXPECT_EQ(CountPresses(input), 1);
        }
        g_bAutoPlay = false;
    });
}

} // namespace
