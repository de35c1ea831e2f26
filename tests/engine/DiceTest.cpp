/*
 * Exercises the engine's dice queries over g_vecEngineDice, which each test fills with MakeDice.
 * In that notation digits are faces, W is the wild die and '|' toggles held. The hand tests check
 * the set and full-house predicates, including how the wild die counts toward a set. The
 * straight-core test checks HoldsStraightCore, and the query tests check lookups by value against
 * the points given by DiePoint. Because the dice list is a global, each test assigns it before
 * calling any Engine query.
 */
#include "engine/Dice.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Globals.h"
#include "tests/engine/EngineTestTable.h"

namespace {

bool SamePoint(POINT a, POINT b)
{
    return a.x == b.x && a.y == b.y;
}

} // namespace

TEST(DiceHands, SetsWithAndWithoutTheWildDie)
{
    struct Case
    {
        const char* dice;
        // Expected answers of IsFiveOfAKind, IsFourOfAKind, IsThreeOfAKind and IsFullHouse for the
        // dice.
        bool bFive, bFour, bThree, bFullHouse;
    };
    // In "3335W" the three 3s plus the wild die make four of a kind, and, as the case comment
    // says, the wild die pairing the 5 also gives a full house.
    const Case cases[] = {
        {"", false, false, false, false},      {"3335W", false, true, true, true}, // the wild die pairs the 5
        {"2255W", false, false, true, true}, // two pairs and the wild die
        {"4444W", true, true, true, false},  // five of a kind is never a full house
        {"22551", false, false, false, false}, {"33355", false, false, true, true},
        {"33333", true, true, true, false},    {"44441", false, true, true, false},
        {"3W", false, false, false, false},    {"1234W", false, false, false, false},
        {"|55|55W", true, true, true, false}, // held or not makes no difference
    };
    for (const Case& c : cases) {
        g_vecEngineDice = MakeDice(c.dice);
        EXPECT_EQ(Engine::IsFiveOfAKind(), c.bFive) << c.dice;
        EXPECT_EQ(Engine::IsFourOfAKind(), c.bFour) << c.dice;
        EXPECT_EQ(Engine::IsThreeOfAKind(), c.bThree) << c.dice;
        EXPECT_EQ(Engine::IsFullHouse(), c.bFullHouse) << c.dice;
    }
}

TEST(DiceHands, StraightCoreNeedsExactlyThreeOfARun)
{
    struct Case
    {
        const char* dice;
        bool bCore;
    };
    // A leading '|' holds the dice after it, so "|234" holds 2, 3 and 4. In "234|" the toggle
    // comes last and holds nothing, and "2|34" holds only 3 and 4.
    const Case cases[] = {
        {"|234", true},  {"|234W", true},  {"|2345", true},  {"|2345W", false},
        {"1|W35", true}, {"2|34", false},  {"234|", false},  {"|2346", true},
        {"|W", false},   {"|2233", false}, {"66|345", true}, {"|3456", true},
    };
    for (const Case& c : cases) {
        g_vecEngineDice = MakeDice(c.dice);
        EXPECT_EQ(Engine::HoldsStraightCore(), c.bCore) << c.dice;
    }
}

TEST(DiceQueries, NoDiceAnswersNothing)
{
    g_vecEngineDice.clear();
    // Covers 0, both ends of 1..6 and the wild value; with no dice each query answers false, zero
    // or (-1, -1).
    for (int value : {0, 1, 6, Dice::kWild}) {
        EXPECT_FALSE(Engine::HasDie(value));
        EXPECT_FALSE(Engine::HasHeldDie(value));
        EXPECT_FALSE(Engine::HasFreeDie(value));
        EXPECT_TRUE(SamePoint(Engine::GetDiePos(value), {-1, -1}));
        EXPECT_TRUE(SamePoint(Engine::GetFreeDiePos(value), {-1, -1}));
        EXPECT_EQ(Engine::CountDice(value), 0);
        EXPECT_EQ(Engine::CountHeldOf(value), 0);
    }
    EXPECT_EQ(Engine::CountHeld(), 0);
}

TEST(DiceQueries, HeldAndFreeDiceOfOneValue)
{
    // List positions: 0 is the held 6, 1 the free 3, 2 the free 6 and 3 the held wild die.
    g_vecEngineDice = MakeDice("|6|36|W"); // held 6, free 3 and 6, held wild die
    EXPECT_TRUE(Engine::HasHeldDie(6));
    EXPECT_TRUE(Engine::HasFreeDie(6));
    // GetDiePos finds the held 6 at index 0, while GetFreeDiePos passes over it to the free 6 at
    // index 2.
    EXPECT_TRUE(SamePoint(Engine::GetDiePos(6), DiePoint(0)));
    EXPECT_TRUE(SamePoint(Engine::GetFreeDiePos(6), DiePoint(2)));
    EXPECT_FALSE(Engine::HasHeldDie(3));
    EXPECT_FALSE(Engine::HasFreeDie(Dice::kWild));
    EXPECT_EQ(Engine::CountDice(6), 2);
    EXPECT_EQ(Engine::CountHeldOf(6), 1);
    EXPECT_EQ(Engine::CountHeld(), 2); // the wild die counts among the held
    EXPECT_EQ(Engine::CountDice(Dice::kWild), 1);
}

TEST(DiceListChanged, ComparesCountAndPointsOnly)
{
    const std::vector<Dice> base = MakeDice("12345");
    // Same points in the same order as base, so new faces and held flags alone count as no change.
    std::vector<Dice> relabelled = MakeDice("|66666");
    EXPECT_FALSE(DiceListChanged(base, relabelled));
    EXPECT_FALSE(DiceListChanged({}, {}));

    EXPECT_TRUE(DiceListChanged(base, MakeDice("1234")));
    std::vector<Dice> swapped = base;
    // Swapping entries 1 and 3 keeps the same set of points yet reports a change, so points are
    // compared position by position in the list.
    std::swap(swapped[1], swapped[3]);
    EXPECT_TRUE(DiceListChanged(base, swapped));
    std::vector<Dice> moved = base;
    moved[4].y += 1;
    EXPECT_TRUE(DiceListChanged(base, moved));
}
