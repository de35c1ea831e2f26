#pragma once
// Process-wide state of the game screen reader: what the last analysis read.

#include <windows.h>

#include <vector>

#include "engine/Dice.h"
#include "screen/Yslots.h"

extern std::vector<Dice> g_vecScreenDice; // dice read by the last analysis
extern Yslots g_slotsScreen;              // open score cells read by the last analysis
extern bool g_bSoloLayout;                // the single-player layout was recognised
extern POINT g_ptRoll;                    // the roll button, game-window coordinates
