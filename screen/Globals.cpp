/*
 * Defines the screen reader's shared state, starting on the party table with a 500 ms step base.
 */
#include "screen/Globals.h"

int g_nScreenKind = ScreenPartyTable;
int g_nStepDelay = 500;
bool g_bZoomResetPending = false;
bool g_bAnchorLeftThird = false;
HWND g_hConfirmedGameWnd = nullptr;
CTransBmp g_bmSnapshot;
RECT g_rcSnapshot = {0, 0, 0, 0};
CTransBmp g_bmRegionSnapshot[kRegionCount];
