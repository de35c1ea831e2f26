#include "app/Globals.h"

NOTIFYICONDATAA g_nidTray = {};

int g_nGamesCount = 0;
int g_nBestScore = 0;
int g_nTokenTotal = 0;
bool g_bStatsInitialTexts = true;
bool g_bGameRunning = true;
