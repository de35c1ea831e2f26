#pragma once
// The main dialog: the skinned window with the display panel and the four buttons. After
// start-up everything the program does runs from this dialog's timers and handlers.

#include <windows.h>

#include <vector>

#include "engine/Dice.h"
#include "engine/Engine.h"
#include "engine/Yslots.h"
#include "framework/DateTime.h"
#include "screen/GameScreen.h"
#include "ui/PellowDisplay.h"
#include "ui/SkinDialog.h"

// g_strEmptyState := 38 '.'.
void BuildEmptyStateString();

// What a game end with the score read from the screen adds to the game statistics.
void CountGameEnd(int nScore);

// The factor by which the window's height grows from the skin's on a screen of this
// resolution (dots per inch across and down); 0 when the window keeps its size.
double ResolutionFactor(int nDpiX, int nDpiY);

// How long the same click on the same table waits after a press of it: 4 s after a new click;
// after a repeat, twice the wait before, up to 64 s.
DWORD NextHoldOff(DWORD dwPreviousMs, bool bRepeat);

class CBaseTemplateDlg : public CSkinDialog
{
    DECLARE_MESSAGE_MAP()
public:
    // The main dialog's timers.
    enum TimerId : UINT_PTR
    {
        kTimerTray = 103,
        kTimerMonitor = 104,
        kTimerAutoPlay = 105,
        kTimerPlayTime = 106,
        kTimerClock = 107,
        kTimerClockEnable = 108,
        kTimerKeepInFront = 109,
        kTimerHintWorker = 110,
        kTimerPlayWorker = 112,
    };

    explicit CBaseTemplateDlg(CWnd* pParent = nullptr);
    ~CBaseTemplateDlg() override;

    BOOL OnInitDialog() override;

    // The main loop.
    void OnTimer(UINT_PTR nIDEvent);
    void MonitorStep();
    void AutoPlayStep();
    void StartPlayTimeTimer();

    // The four buttons. OnAutoPlay is the one way auto-play goes on or off.
    void OnShowHint();
    void OnPlayHint();
    void OnAutoPlay();
    void OnExpandCollapse();

    void UpdateGameStats(StateString state);
    // The end of a game shows at position 27 or 16.
    static bool IsGameOver(const StateString& state) { return state[27] == 'X' || state[16] == 'X'; }

    // Menus, tray icon and system commands.
    void OnSysCommand(UINT nID, LPARAM lParam);
    void OnPaint();
    LRESULT OnTrayNotify(WPARAM wParam, LPARAM lParam);
    void OnTrayRestore();
    void OnClose();
    void OnProgramOptions();
    void OnAbout();
    void OnBugReport();
    void OnRoomRegular();
    void OnRoomFast();
    void OnRoomClassic();
    void OnRoomWild();
    void OnRoomSolo();
    void OnUnusedCommand() {}
    HCURSOR OnQueryDragIcon() { return static_cast<HCURSOR>(m_hIcon); }

    const CString& GetStatusText(int nSlot) const { return m_strText[nSlot]; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    Engine m_engine;
    GameScreen m_screen;
    PellowDisplay m_display;
    HICON m_hIcon; // shared resource icon: not destroyed
    bool m_bClockEnabled;
    bool m_bReady;
    COleDateTime m_dtAutoPlayStart;

    // Plays the list unless the window has just moved or the list repeats the last click on an
    // unchanged table within its hold-off; true when a press of it was sent.
    bool PlayOnce(const ActionList& actions, const StateString& state);

private:
    // The table on which the last auto-play click was played. On a screen that has not
    // answered a click yet the engine chooses the same click again; pressing it twice would
    // play a move nobody chose (a second roll, say).
    struct PlayedClick
    {
        bool bSet = false;
        ActionList actions;
        POINT ptHint = {-1, -1};
        TableReading table;
        DWORD dwTick = 0;
        DWORD dwHoldOffMs = 0; // the same click on the same table waits this long
    };

    // The hint that Show Hint put on the panel, kept there while its table stays as it was.
    struct KeptHint
    {
        bool bSet = false;
        ActionList actions;
        TableReading table;
    };

    void OnMonitorTimer();
    void OnAutoPlayTimer();
    void CheckStopGesture();
    void OnKeepInFrontTimer();
    void OnWorkerDone(UINT_PTR nIDEvent);
    void ShowRequestedHint(const ActionList& actions, const StateString& state);
    void ShowKeptHint(const StateString& state);
    void DropKeptHint();
    void KeepOffTheGame();
    void ResizeToSkin(const BITMAP& skin);
    void ApplyResolution(const BITMAP& skin);
    void ArmAutoPlayStep();

    PlayedClick m_lastClick;
    KeptHint m_keptHint;
    // Where the dialog last placed itself: where it opened, or where it moved off the game.
    POINT m_ptOwnPlace = {};
};
