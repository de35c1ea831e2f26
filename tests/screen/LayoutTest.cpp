/*
 * Checks LayOutRegions, which fills the region rectangles and the roll point from an anchor and a
 * layout flag, against fixed values for an anchor at 100,400 in both the party and the
 * single-player layouts.
 */
#include "screen/ScreenLayout.h"

#include <gtest/gtest.h>

namespace {

struct RegionCase
{
    int nRegion;
    RECT rc;
};

// Takes the array by reference to its size, so only a full region table is accepted; each edge is
// compared on its own so a failure names it.
void ExpectRegions(const RECT (&rcRegions)[kRegionCount], const std::vector<RegionCase>& cases)
{
    for (const RegionCase& c : cases) {
        const RECT& rc = rcRegions[c.nRegion];
        EXPECT_EQ(rc.left, c.rc.left) << "region " << c.nRegion;
        EXPECT_EQ(rc.top, c.rc.top) << "region " << c.nRegion;
        EXPECT_EQ(rc.right, c.rc.right) << "region " << c.nRegion;
        EXPECT_EQ(rc.bottom, c.rc.bottom) << "region " << c.nRegion;
    }
}

} // namespace

TEST(ScreenLayout, PartyLayoutFromAnchor)
{
    RECT rcRegions[kRegionCount];
    POINT ptRoll;
    LayOutRegions(100, 400, false, rcRegions, ptRoll);
    // In the party layout the roll point lies at the anchor plus 465,-86.
    EXPECT_EQ(ptRoll.x, 565);
    EXPECT_EQ(ptRoll.y, 314);
    // {0,10,0,10} marks the regions the party layout leaves unused: 0 to 11, 28 and 29.
    const RECT kUnused = {0, 10, 0, 10};
    ExpectRegions(rcRegions, {
                                 {28, kUnused},
                                 {29, kUnused},
                                 {12, {295, 352, 394, 373}},
                                 {19, {213, 134, 507, 344}},
                                 {27, {338, 389, 388, 411}},
                                 {30, {611, 346, 621, 356}},
                                 {32, {530, 350, 540, 360}},
                                 {34, {126, 94, 156, 199}},
                                 {36, {72, 109, 82, 119}},
                                 {37, {127, 238, 155, 338}},
                             });
    for (int k = 0; k <= 11; ++k)
        ExpectRegions(rcRegions, {{k, kUnused}});
}

TEST(ScreenLayout, SinglePlayerLayoutMovesRollArtAndTurnColumn)
{
    RECT rcRegions[kRegionCount];
    POINT ptRoll;
    LayOutRegions(100, 400, true, rcRegions, ptRoll);
    // In the single-player layout the roll point moves to the anchor plus 385,205.
    EXPECT_EQ(ptRoll.x, 485);
    EXPECT_EQ(ptRoll.y, 605);
    // Regions 30 and 20 coincide here, while regions 12 and 36 keep their party places.
    ExpectRegions(rcRegions, {
                                 {30, {242, 748, 274, 769}},
                                 {20, {242, 748, 274, 769}},
                                 {31, {208, 749, 238, 769}},
                                 {32, {101, 747, 169, 771}},
                                 {35, {173, 750, 204, 770}},
                                 {34, {-12, 421, 30, 529}},
                                 {12, {295, 352, 394, 373}},
                                 {36, {72, 109, 82, 119}},
                             });
}
