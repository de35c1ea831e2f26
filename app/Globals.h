#pragma once
// Process-wide state of the application shell's main dialog: the tray-icon record and the
// game statistics of the current run (nothing of them is saved).

#include <windows.h>

#include <shellapi.h>

extern NOTIFYICONDATAA g_nidTray; // added by the tray timer, removed on restore and close

// Game statistics, shown in status slots 2 to 4.
extern int g_nGamesCount;
extern int g_nBestScore;
extern int g_nTokenTotal;
extern bool g_bStatsInitialTexts; // "Best: 0" and "Tokens: 0" are still to be written
extern bool g_bGameRunning;       // a game was seen in progress, in front, since the last count
