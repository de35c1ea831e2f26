/*
 * Defines the engine's shared state; the cell sets start all closed, since Yslots' constructor
 * resets every point to (-1,-1).
 */
#include "engine/Globals.h"

std::atomic<bool> g_bThinking{false};
POINT g_ptHint = {-1, -1};
bool g_bSettingsChanged = false;

CString g_strEngineState;
std::vector<Dice> g_vecEngineDice;
Yslots g_slotsEngine;

CString g_strPrevState;
std::vector<Dice> g_vecPrevDice;
Yslots g_slotsPrev;

DWORD g_dwDiceChangeTick = 0;

std::vector<Dice> g_vecScreenDice;
Yslots g_slotsScreen;
bool g_bSoloLayout = false;
POINT g_ptRoll = {0, 0};
