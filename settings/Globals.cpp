/*
 * Start values of the shared options and run state; they equal the defaults that LoadSettings uses
 * when the settings file lacks a key.
 */
#include "settings/Globals.h"

int g_nPlaySpeed = 2;
bool g_bAlwaysHint = true;
bool g_bAlwaysOnTop = true;
bool g_bMinimizeToTray = false;
bool g_bAlwaysPlayAgain = true;
int g_nPlayTime = 6;
std::atomic<bool> g_bRollForYahtzee{false};
// Five of a kind of face g_nRollNum + 1, so the start value 5 means sixes.
std::atomic<int> g_nRollNum{5};
bool g_bPlaySoundOnStart = false;
CString g_strSoundFile = "Quorvane.wav";
int g_nGameMode = 0;

bool g_bAutoPlay = false;
bool g_bSingleMove = false;
HWND g_hMainWnd = nullptr;
CString g_strEmptyState('.', 38);

HICON g_hIconBrowse = nullptr;
HICON g_hIconPlaySound = nullptr;
