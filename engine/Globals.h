#pragma once
// Process-wide state of the move engine. The UI thread writes the working copies and
// g_ptHint only while g_bThinking is clear; the worker reads the working copies, then
// publishes g_ptHint and clears g_bThinking with a release store as its last act.

#include <windows.h>

#include <atomic>
#include <vector>

#include "engine/Dice.h"
#include "engine/Yslots.h"
#include "framework/CString.h"

extern std::atomic<bool> g_bThinking; // a worker runs; load with acquire before reading g_ptHint
extern POINT g_ptHint;                // the chosen click, game-window coordinates; (-1,-1) = none
extern bool g_bSettingsChanged;       // the options were confirmed: think again

// Working copies: the worker's input.
extern CString g_strEngineState;
extern std::vector<Dice> g_vecEngineDice;
extern Yslots g_slotsEngine;

// The table from which the last worker started; an empty state forces the next decision.
extern CString g_strPrevState;
extern std::vector<Dice> g_vecPrevDice;
extern Yslots g_slotsPrev;

extern DWORD g_dwDiceChangeTick; // GetTickCount of the last change of the dice list

// What the screen reader's last analysis read, written by the reader and copied by Decide.
extern std::vector<Dice> g_vecScreenDice; // dice read by the last analysis
extern Yslots g_slotsScreen;              // open score cells read by the last analysis
extern bool g_bSoloLayout;                // the single-player layout was recognised
extern POINT g_ptRoll;                    // the roll button, game-window coordinates
