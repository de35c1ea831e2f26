#pragma once
// Where everything lies on the game screen, measured from the anchor: the 38 regions that
// the detectors search, clicks land in and snapshots show, and the roll button.

#include <windows.h>

const int kRegionCount = 38;

// Regions as inclusive rectangles in game-window coordinates for the anchor (ax, ay), in
// the party layout or the single-player one. Regions that no detector uses are the fixed
// dummy (0, 10, 0, 10).
void LayOutRegions(int ax, int ay, bool bSolo, RECT (&rcRegions)[kRegionCount], POINT& ptRoll);

// Regions 0 to 11, 28 and 29 stay at the fixed dummy, which lies on the window's frame.
bool IsRegionInUse(int nRegion);
