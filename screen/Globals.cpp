#include "screen/Globals.h"

std::vector<Dice> g_vecScreenDice;
Yslots g_slotsScreen;
int g_nScreenKind = ScreenPartyTable;
bool g_bSoloLayout = false;
int g_nStepDelay = 500;
bool g_bZoomResetPending = false;
bool g_bAnchorLeftThird = false;
POINT g_ptRoll = {0, 0};
HWND g_hConfirmedGameWnd = nullptr;
CTransBmp g_bmSnapshot;
RECT g_rcSnapshot = {0, 0, 0, 0};
CTransBmp g_bmRegionSnapshot[kRegionCount];
