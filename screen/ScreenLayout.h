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

// Areas read beside the regions, from the anchor (left, top, right, bottom, inclusive).
struct AnchoredRect
{
    int left, top, right, bottom;
    // In game-window coordinates for the anchor (ax, ay).
    constexpr RECT At(int ax, int ay) const { return RECT{ax + left, ay + top, ax + right, ay + bottom}; }
};

// The dice: the rolling and the held area of each layout. The single-player reader also reads
// a margin around its areas, where the boxes of the dice at their edges reach.
constexpr AnchoredRect kPartyRollingDice = {130, -307, 508, -71};
constexpr AnchoredRect kPartyHeldDice = {163, -73, 408, -22};
constexpr AnchoredRect kSoloRollingDice = {11, 10, 395, 331};
constexpr AnchoredRect kSoloHeldDice = {175, 337, 395, 380};
constexpr int kSoloDieMargin = 7;
// The turn-start marks: the lower score column of each layout and the single-player patch.
constexpr AnchoredRect kPartyLowerColumn = {26, -174, 56, -55};
constexpr AnchoredRect kSoloLowerColumn = {-108, 207, -66, 333};
constexpr AnchoredRect kSoloTurnPatch = {147, 89, 174, 113};
// Where the party table's OK dialog and its result marker are searched.
constexpr AnchoredRect kOkDialogArea = {143, -224, 341, -100};
constexpr AnchoredRect kTableMarkerArea = {-82, -66, 216, 86};
// The final score's digits.
constexpr AnchoredRect kPartyScoreText = {68, -315, 262, -286};
constexpr AnchoredRect kSoloScoreText = {-82, -163, 3, -134};
// The column of the score card's cells, top row to bottom row; the six-row card lies within it.
AnchoredRect CardColumn(bool bSolo);
