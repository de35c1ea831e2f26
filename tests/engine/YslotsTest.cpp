/*
 * Checks Yslots, a per-category table of cell points. A default table has every cell closed with y
 * = -1, and Reset returns to that state. Differs notices a change in a single coordinate whichever
 * table is asked, copies compare equal, and FaceCell maps faces 1 and 6 to Ones and Sixes.
 */
#include "engine/Yslots.h"

#include <gtest/gtest.h>

TEST(Yslots, StartsAllClosedAndResetsToThat)
{
    Yslots fresh;
    Yslots used;
    used[Yslots::Chance] = {10, 20};
    EXPECT_TRUE(used.Differs(fresh));
    used.Reset();
    EXPECT_FALSE(used.Differs(fresh));
    for (int cat = 0; cat < Yslots::CategoryCount; ++cat) {
        EXPECT_FALSE(fresh.IsOpen(cat));
        EXPECT_EQ(fresh[cat].y, -1);
    }
}

TEST(Yslots, OneCoordinateOfOnePointIsADifference)
{
    struct Case
    {
        int cat;
        POINT pt;
    };
    // {5, -1} differs from {5, 8} only in y, and -1 is the closed y, so an open cell against a
    // closed one also counts as a difference.
    const Case cases[] = {{Yslots::FiveOfAKind, {5, 7}},
                          {Yslots::FiveOfAKind, {6, 8}},
                          {Yslots::Ones, {5, 7}},
                          {Yslots::Ones, {6, 8}},
                          {Yslots::FullHouse, {5, -1}}};
    for (const Case& c : cases) {
        Yslots a;
        Yslots b;
        a[c.cat] = {5, 8};
        b[c.cat] = c.pt;
        EXPECT_TRUE(a.Differs(b)) << c.cat;
        EXPECT_TRUE(b.Differs(a)) << c.cat;
    }
}

TEST(Yslots, CopyComparesEqual)
{
    Yslots a;
    a[Yslots::Ones] = {1, 2};
    a[Yslots::FiveOfAKind] = {3, 4};
    Yslots b;
    b = a;
    EXPECT_FALSE(b.Differs(a));
    EXPECT_TRUE(b.IsOpen(Yslots::Ones));
    EXPECT_EQ(Yslots::FaceCell(6), Yslots::Sixes);
    EXPECT_EQ(Yslots::FaceCell(1), Yslots::Ones);
}
