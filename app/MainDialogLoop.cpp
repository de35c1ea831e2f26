// The main loop: the dialog's timers, the monitor and auto-play passes and the four buttons.
#include "app/MainDialog.h"

#include <shellapi.h>

#include <algorithm>

#include "app/DialogPlacement.h"
#include "app/Globals.h"
#include "engine/Globals.h"
#include "screen/BrowserWindow.h"
#include "screen/Globals.h"
#include "screen/WindowCover.h"
#include "settings/Globals.h"
#include "toolkit/DebugLog.h"
#include "toolkit/Geometry.h"
#include "toolkit/Input.h"

namespace {

const int kIdAutoPlay = 1003, kIdShowHint = 1004, kIdPanel = 1009, kIdCollapse = 1006;
const int kButtonIds[] = {1003, 1004, 1005, 1006};
const UINT kMonitorMs = 500;
const UINT kWorkerPollMs = 20;
const UINT kFirstAutoPlayMs = 500;
const UINT kClockMs = 1000;
const UINT kKeepInFrontMs = 500;
const UINT kActivationWaitMs = 3000;
const int kFoldOffset = 232;
const int kNeverStop = 6;

// Holding the primary button this long within this many pixels stops auto-play.
const DWORD kStopGestureMs = 3000;
const double kStopGestureSlack = 15.0;

// A click that the table has not answered is not pressed again before this; each further
// press of it on the same table waits twice as long, up to the longest wait.
const DWORD kRepeatHoldOffMs = 4000;
const DWORD kLongestHoldOffMs = 64000;

const char* const kCoveredText = "Game is covered";

const UINT kPlayTimeMs[] = {3600000, 7200000, 14400000, 28800000, 57600000, 86400000};

// The stop gesture and the keep-in-front wait, one set for the process.
POINT s_ptGestureRef = {0, 0};
DWORD s_dwGestureStart = 0;
bool s_bGestureHeld = false;
bool s_bActivationWait = false;

bool IsHintValid()
{
    return g_ptHint.x >= 0 && g_ptHint.y >= 0;
}

bool IsThinking()
{
    return g_bThinking.load(std::memory_order_acquire);
}

} // namespace

void CBaseTemplateDlg::OnTimer(UINT_PTR nIDEvent)
{
    switch (nIDEvent) {
    case kTimerTray:
        KillTimer(kTimerTray);
        ShowWindow(SW_HIDE);
        ::Shell_NotifyIconA(NIM_ADD, &g_nidTray);
        break;
    case kTimerMonitor:
        OnMonitorTimer();
        break;
    case kTimerAutoPlay:
        OnAutoPlayTimer();
        break;
    case kTimerPlayTime:
        KillTimer(kTimerPlayTime);
        // The game in progress is finished; the settings file keeps the user's choice.
        g_bAlwaysPlayAgain = false;
        break;
    case kTimerClock:
        if (m_bClockEnabled)
            SetText(1, (COleDateTime::GetCurrentTime() - m_dtAutoPlayStart).Format("%H:%M:%S"), TRUE);
        break;
    case kTimerClockEnable:
        KillTimer(kTimerClockEnable);
        m_bClockEnabled = true;
        break;
    case kTimerKeepInFront:
        OnKeepInFrontTimer();
        break;
    case kTimerHintWorker:
    case kTimerPlayWorker:
        if (!IsThinking())
            OnWorkerDone(nIDEvent);
        break;
    }
    Default();
}

void CBaseTemplateDlg::OnMonitorTimer()
{
    KillTimer(kTimerMonitor);
    if (::FindWindowA("libBRDlg", "Send Bug Report")) {
        // The user is writing a bug report about what the screen shows now.
        SetTimer(kTimerMonitor, kMonitorMs);
        return;
    }
    if (m_screen.IsGameFound() || m_screen.LocateGame()) {
        MonitorStep();
    } else if (m_screen.IsAnchorCovered()) {
        SetText(0, kCoveredText, TRUE);
    } else if (!m_screen.HasWindow()) {
        SetText(0, "Game Not Found", TRUE);
    } else {
        SetText(0, g_bZoomResetPending ? "searching for game area" : "Searching for game area", TRUE);
    }
    KeepOffTheGame();
    SetTimer(kTimerMonitor, kMonitorMs);
}

// The dialog stands beside the game, never over what is read of it: the analysis would read the
// dialog where the game is, and a game whose anchor it hides is not found. Where it opened it may
// hide the whole game, which is then never found: there it also leaves a browser's page. Anywhere
// else that the user (or another program) put it, it stays.
void CBaseTemplateDlg::KeepOffTheGame()
{
    if (IsMouseButtonDown(false))
        return;
    RECT rcDialog;
    if (!::GetWindowRect(m_hWnd, &rcDialog))
        return;
    HWND hGame = m_screen.GetWindow();
    std::vector<RECT> areas;
    const GameScreen::AnchorCover& anchor = m_screen.GetAnchorCover();
    RECT rcPage;
    if (m_screen.IsGameFound()) {
        if (!m_screen.IsCoveredBy(m_hWnd))
            return;
        areas = m_screen.GetReadAreas();
    } else if (std::find(anchor.over.begin(), anchor.over.end(), m_hWnd) != anchor.over.end()) {
        hGame = anchor.hGame;
        areas = {anchor.rcAnchor};
    } else if (PointsEqual(rcDialog.left, rcDialog.top, m_ptOwnPlace.x, m_ptOwnPlace.y) && hGame &&
               IsBrowserWindow(hGame) && ::GetClientRect(hGame, &rcPage)) {
        ::MapWindowPoints(hGame, nullptr, reinterpret_cast<POINT*>(&rcPage), 2);
        areas = {rcPage};
        const std::vector<HWND> covers = FindCovers(hGame, areas);
        if (std::find(covers.begin(), covers.end(), m_hWnd) == covers.end())
            return;
    } else {
        return;
    }
    RECT rcGame;
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof(monitor);
    if (!::GetWindowRect(hGame, &rcGame) ||
        !::GetMonitorInfoA(::MonitorFromWindow(hGame, MONITOR_DEFAULTTONEAREST), &monitor))
        return;
    // The covers are those of the last analysis: the user may have moved the dialog off since.
    const POINT pt = PlaceBeside(rcDialog, rcGame, areas, monitor.rcWork);
    if (pt.x != rcDialog.left || pt.y != rcDialog.top) {
        SetWindowPos(nullptr, pt.x, pt.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        m_ptOwnPlace = pt;
    }
}

void CBaseTemplateDlg::OnAutoPlayTimer()
{
    KillTimer(kTimerAutoPlay);
    if (m_bReady)
        AutoPlayStep();
    if (!m_screen.HasWindow() && g_bAutoPlay)
        OnAutoPlay();
    CheckStopGesture();
    if (g_bAutoPlay)
        ArmAutoPlayStep();
}

// The primary button held for three seconds without moving far, anywhere but on the Auto-play
// button, stops auto-play. It is sampled at the auto-play ticks only and counted from the first
// tick that sees it held: counted from the last tick that saw it up, a shorter press would do.
// A hold on the Auto-play button is a press of that button and counts for nothing, and a hold
// that stopped auto-play is spent: a later run counts only a hold of its own. The button is the
// user's own, which our clicks neither end nor restart: none starts while it is held, and one
// under way is over before a tick looks.
void CBaseTemplateDlg::CheckStopGesture()
{
    POINT cur;
    if (!IsMouseButtonDown(false) || !g_bAutoPlay || !::GetCursorPos(&cur) ||
        ::WindowFromPoint(cur) == ::GetDlgItem(m_hWnd, kIdAutoPlay)) {
        s_bGestureHeld = false;
        return;
    }
    if (!s_bGestureHeld || Distance(s_ptGestureRef.x, s_ptGestureRef.y, cur.x, cur.y) > kStopGestureSlack) {
        s_bGestureHeld = true;
        s_ptGestureRef = cur;
        s_dwGestureStart = ::GetTickCount();
    }
    if (::GetTickCount() - s_dwGestureStart >= kStopGestureMs) {
        s_bGestureHeld = false;
        OnAutoPlay();
    }
}

// After one wait in the background the game window is brought back in front.
void CBaseTemplateDlg::OnKeepInFrontTimer()
{
    KillTimer(kTimerKeepInFront);
    if (m_screen.IsGameForeground() || IsMouseButtonDown(false)) {
        SetTimer(kTimerKeepInFront, kKeepInFrontMs);
    } else if (s_bActivationWait) {
        m_screen.ActivateGameWindow();
        s_bActivationWait = false;
        SetTimer(kTimerKeepInFront, kKeepInFrontMs);
    } else {
        s_bActivationWait = true;
        SetTimer(kTimerKeepInFront, kActivationWaitMs);
    }
}

// The worker has chosen: its click is shown (Show Hint) or played (an auto-play pass) on a
// fresh reading of the screen.
void CBaseTemplateDlg::OnWorkerDone(UINT_PTR nIDEvent)
{
    KillTimer(nIDEvent);
    StateString state = m_screen.Analyse();
    if (nIDEvent == kTimerHintWorker) {
        if (m_screen.IsCovered())
            return;
        // The engine answers for the fresh reading: a worker that chose nothing leaves no point,
        // and only the engine turns that into the roll; a table changed meanwhile gets a worker
        // of its own.
        const ActionList hint = m_engine.Decide(state);
        if (IsThinking()) {
            SetTimer(kTimerHintWorker, kWorkerPollMs);
        } else if (!hint.empty()) {
            m_display.SetState(state);
            ShowRequestedHint(hint, state);
        }
        return;
    }
    const bool bHint = IsHintValid() && !m_screen.IsCovered();
    if (bHint && g_bAutoPlay && PlayOnce({Engine::kClickHint}, state) && g_bSingleMove)
        OnAutoPlay();
    m_bReady = true;
    if (g_bAutoPlay)
        ArmAutoPlayStep();
}

void CBaseTemplateDlg::MonitorStep()
{
    if (!g_bAutoPlay) {
        StateString state = m_screen.Analyse();
        if (m_screen.IsCovered()) {
            // No hint from a table nobody can see whole.
            m_display.ShowHint(ActionList());
        } else {
            UpdateGameStats(state);
            m_display.SetState(state);
            if (g_bAlwaysHint)
                m_display.ShowHint(m_engine.Decide(state));
            else
                ShowKeptHint(state);
        }
    }
    SetText(0,
            m_screen.IsCovered() ? kCoveredText
            : IsThinking()       ? "Thinking..."
            : g_bAutoPlay        ? "Playing..."
                                 : "Monitoring game...",
            TRUE);
}

void CBaseTemplateDlg::AutoPlayStep()
{
    StateString state = m_screen.Analyse();
    if (m_screen.IsCovered())
        return;
    UpdateGameStats(state);
    m_display.SetState(state);
    if (!g_bAlwaysPlayAgain && IsGameOver(state)) {
        OnAutoPlay();
        return;
    }
    m_bReady = false;
    ActionList actions = m_engine.Decide(state);
    if (IsThinking()) {
        SetTimer(kTimerPlayWorker, kWorkerPollMs);
        return;
    }
    const bool bPlayed = PlayOnce(actions, state);
    m_bReady = true;
    if (g_bSingleMove && bPlayed)
        OnAutoPlay();
}

DWORD NextHoldOff(DWORD dwPreviousMs, bool bRepeat)
{
    return bRepeat ? std::min(2 * dwPreviousMs, kLongestHoldOffMs) : kRepeatHoldOffMs;
}

bool CBaseTemplateDlg::PlayOnce(const ActionList& actions, const StateString& state)
{
    if (actions.empty())
        return false;
    if (!m_screen.IsSettled()) {
        DebugLog("No click: the game window moved or changed size since the last reading");
        return false;
    }
    const TableReading table = TableReading::Read(state);
    PlayedClick& last = m_lastClick;
    bool bRepeat = last.bSet && last.actions == actions && last.table.Matches(table);
    for (int nCode : actions) {
        if (nCode == Engine::kClickHint && !PointsEqual(last.ptHint.x, last.ptHint.y, g_ptHint.x, g_ptHint.y))
            bRepeat = false;
    }
    if (bRepeat && ::GetTickCount() - last.dwTick < last.dwHoldOffMs)
        return false;
    // A press that was never sent asked nothing of the table: the wait stays as it was, and the
    // next pass tries again.
    if (!m_screen.PlayActions(actions))
        return false;
    last =
        PlayedClick{true, actions, g_ptHint, table, ::GetTickCount(), NextHoldOff(last.dwHoldOffMs, bRepeat)};
    return true;
}

void CBaseTemplateDlg::ShowRequestedHint(const ActionList& actions, const StateString& state)
{
    m_display.ShowHint(actions);
    m_keptHint = KeptHint{!actions.empty(), actions, TableReading::Read(state)};
}

// Without "Always hint" nothing else shows a hint: the one asked for stays until its table changes.
void CBaseTemplateDlg::ShowKeptHint(const StateString& state)
{
    if (!m_keptHint.bSet)
        return;
    if (m_keptHint.table.Matches(TableReading::Read(state)))
        m_display.ShowHint(m_keptHint.actions);
    else
        DropKeptHint();
}

void CBaseTemplateDlg::DropKeptHint()
{
    if (!m_keptHint.bSet)
        return;
    m_keptHint = KeptHint();
    m_display.ShowHint(ActionList());
}

void CBaseTemplateDlg::ArmAutoPlayStep()
{
    SetTimer(kTimerAutoPlay, GameScreen::GetStepPauseMs());
}

void CBaseTemplateDlg::StartPlayTimeTimer()
{
    if (g_nPlayTime >= 0 && g_nPlayTime < kNeverStop)
        SetTimer(kTimerPlayTime, kPlayTimeMs[g_nPlayTime]);
    else if (g_nPlayTime == kNeverStop)
        KillTimer(kTimerPlayTime);
}

void CBaseTemplateDlg::OnAutoPlay()
{
    if (!g_bAutoPlay && !m_screen.LocateGame())
        return;
    g_bAutoPlay = !g_bAutoPlay;
    if (g_bAutoPlay && !g_bSingleMove) {
        // Off the button, so that the button under a resting hand does not stop the run.
        POINT pt;
        ::GetCursorPos(&pt);
        ::SetCursorPos(pt.x, pt.y - 25);
    }
    DropKeptHint();
    if (g_bAutoPlay) {
        m_lastClick = PlayedClick();
        SetTimer(kTimerAutoPlay, kFirstAutoPlayMs);
        StartPlayTimeTimer();
        m_dtAutoPlayStart = COleDateTime::GetCurrentTime();
        SetTimer(kTimerClock, kClockMs);
    } else {
        g_bSingleMove = false;
        KillTimer(kTimerAutoPlay);
        KillTimer(kTimerPlayTime);
        KillTimer(kTimerClock);
    }
    if (g_nPlayTime < kNeverStop && !g_bAlwaysPlayAgain)
        g_bAlwaysPlayAgain = true;
    if (g_bAutoPlay) {
        if (!m_screen.IsGameForeground())
            m_screen.ActivateGameWindow();
        SetTimer(kTimerKeepInFront, kKeepInFrontMs);
    } else {
        KillTimer(kTimerKeepInFront);
    }
    SetAutoPlayState(g_bAutoPlay);
}

void CBaseTemplateDlg::OnPlayHint()
{
    if (!m_screen.IsGameFound() || g_bAutoPlay || !m_bReady)
        return;
    g_bSingleMove = true;
    OnAutoPlay();
}

void CBaseTemplateDlg::OnShowHint()
{
    if (!m_screen.IsGameFound() || g_bAutoPlay || !m_bReady)
        return;
    StateString state = m_screen.Analyse();
    if (m_screen.IsCovered()) {
        DropKeptHint();
        return;
    }
    m_display.SetState(state);
    UpdateGameStats(state);
    ActionList actions = m_engine.Decide(state);
    if (IsThinking())
        SetTimer(kTimerHintWorker, kWorkerPollMs);
    else
        ShowRequestedHint(actions, state);
}

void CBaseTemplateDlg::OnExpandCollapse()
{
    DropKeptHint();
    RECT rcDialog;
    GetWindowRect(&rcDialog);
    RECT rcButtons[4];
    for (int i = 0; i < 4; ++i) {
        ::GetWindowRect(::GetDlgItem(m_hWnd, kButtonIds[i]), &rcButtons[i]);
        ScreenToClient(&rcButtons[i]);
    }
    m_nFoldOffset = kFoldOffset;
    const int nShift = m_bExpanded ? -kFoldOffset : kFoldOffset;
    ::ShowWindow(::GetDlgItem(m_hWnd, kIdPanel), m_bExpanded ? SW_HIDE : SW_SHOW);
    for (int i = 0; i < 4; ++i) {
        const RECT& rc = rcButtons[i];
        ::MoveWindow(::GetDlgItem(m_hWnd, kButtonIds[i]), rc.left, rc.top + nShift, rc.right - rc.left,
                     rc.bottom - rc.top, TRUE);
    }
    MoveWindow(rcDialog.left, rcDialog.top, rcDialog.right - rcDialog.left,
               rcDialog.bottom - rcDialog.top + nShift, TRUE);
    m_bExpanded = !m_bExpanded;
    ::EnableWindow(::GetDlgItem(m_hWnd, kIdShowHint), m_bExpanded && !g_bAutoPlay);
    ::SetWindowTextA(::GetDlgItem(m_hWnd, kIdCollapse), m_bExpanded ? "Collapse" : "Expand");
    SetCollapseState(m_bExpanded);
}
