#pragma once
// Process-wide state of the application shell: the option values from the
// settings file and the few flags that the screen reader and the engine read.

#include <windows.h>

#include <atomic>

#include "framework/CString.h"

// Options (settings file).
extern int g_nPlaySpeed;          // 1..10: auto-play speed factor
extern bool g_bAlwaysHint;        // hint on every monitor pass
extern bool g_bAlwaysOnTop;       // the main dialog is topmost
extern bool g_bMinimizeToTray;    // minimising hides the dialog behind a tray icon
extern bool g_bAlwaysPlayAgain;   // auto-play goes on into the next game
extern int g_nPlayTime;           // 0..5: 1, 2, 4, 8, 16, 24 hours; 6: never stop
// The engine's worker reads these two while the settings may be reloaded.
extern std::atomic<bool> g_bRollForYahtzee; // roll only for five of a kind of face g_nRollNum + 1
extern std::atomic<int> g_nRollNum;         // 0..5
extern bool g_bPlaySoundOnStart;
extern CString g_strSoundFile;
extern int g_nGameMode;           // single-player variant: 0 Classic, 1 Tournament, 2 Challenge

// Run state of the main dialog.
extern bool g_bAutoPlay;
extern bool g_bSingleMove;        // the auto-play run ends after one move
extern HWND g_hMainWnd;           // not owned; never taken as the game window
extern CString g_strEmptyState;   // the state string with no detector fired

// Images of the options dialog's sound buttons, loaded once by the main dialog at start-up;
// not owned by anyone and never freed before the process ends.
extern HICON g_hIconBrowse;
extern HICON g_hIconPlaySound;
