#include "screen/ScreenLayout.h"

namespace {

struct RegionOffsets
{
    int nRegion;
    RECT rc; // relative to the anchor
};

// The party table's regions; the single-player screens share all but the roll marks, the
// roll button and the turn-start column.
const RegionOffsets kPartyRegions[] = {
    {12, {195, -48, 294, -27}}, {13, {90, 117, 310, 209}},    {14, {414, 39, 555, 70}},
    {15, {413, 0, 555, 31}},    {16, {277, -61, 416, -28}},   {17, {213, -7, 352, 24}},
    {18, {-12, -13, 87, 14}},   {19, {113, -266, 407, -56}},  {20, {142, 348, 174, 369}},
    {21, {108, 349, 138, 369}}, {22, {73, 350, 104, 370}},    {23, {524, 355, 662, 388}},
    {24, {413, 78, 555, 109}},  {25, {253, -117, 278, -103}}, {26, {230, -185, 260, -167}},
    {27, {238, -11, 288, 11}},  {30, {511, -54, 521, -44}},   {31, {489, -34, 501, -22}},
    {32, {430, -50, 440, -40}}, {33, {1, 347, 69, 371}},      {34, {26, -306, 56, -201}},
    {35, {454, -32, 466, -20}}, {36, {-28, -291, -18, -281}}, {37, {27, -162, 55, -62}},
};

const RECT kUnusedRegion = {0, 10, 0, 10};

} // namespace

void LayOutRegions(int ax, int ay, bool bSolo, RECT (&rcRegions)[kRegionCount], POINT& ptRoll)
{
    for (RECT& rc : rcRegions)
        rc = kUnusedRegion;
    for (const RegionOffsets& offsets : kPartyRegions) {
        const RECT& rc = offsets.rc;
        rcRegions[offsets.nRegion] = RECT{ax + rc.left, ay + rc.top, ax + rc.right, ay + rc.bottom};
    }
    ptRoll = POINT{ax + 465, ay - 86};
    if (bSolo) {
        // The single-player roll lamps and roll button stand where regions 20 to 22 and 33 lie.
        rcRegions[31] = rcRegions[21];
        rcRegions[32] = rcRegions[33];
        rcRegions[35] = rcRegions[22];
        rcRegions[30] = rcRegions[20];
        rcRegions[34] = RECT{ax - 112, ay + 21, ax - 70, ay + 129};
        ptRoll = POINT{ax + 385, ay + 205};
    }
}

bool IsRegionInUse(int nRegion)
{
    return (nRegion >= 12 && nRegion <= 27) || (nRegion >= 30 && nRegion < kRegionCount);
}
