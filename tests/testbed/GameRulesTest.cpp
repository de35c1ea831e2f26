/*
 * Checks the testbed's scoring rules, score card and dice roller directly. Scoring cases pair a
 * category and five dice with the expected points, including rolls where the wild die takes the
 * face that suits the category best. The score-card tests fill categories and check the upper
 * bonus, the totals and that a filled cell keeps its first points. The roller test checks that
 * held dice stay untouched, that every face turns up, and that a seed repeats its rolls.
 */
#include "testbed/GameRules.h"

#include <gtest/gtest.h>

namespace {

// A short name for the wild die keeps the table rows aligned.
const int W = kWildDie;

} // namespace

TEST(GameRules, ScoresEachCategory)
{
    struct Case
    {
        Category cat;
        std::vector<int> dice;
        int points;
    };
    // Worked examples: {3,3,3,5,6} as three of a kind scores the sum 20; with the wild die,
    // {3,3,1,2,W} scores 12 because W counts as a third 3, and {1,1,1,1,W} as chance scores 10
    // because W counts as 6.
    const Case cases[] = {
        {Ones, {1, 1, 2, 3, 1}, 3},
        {Sixes, {6, 6, 2, 3, 1}, 12},
        {Fours, {1, 2, 3, 5, 6}, 0},
        {ThreeOfAKind, {3, 3, 3, 5, 6}, 20},
        {ThreeOfAKind, {3, 3, 4, 5, 6}, 0},
        {FourOfAKind, {2, 2, 2, 2, 6}, 14},
        {FourOfAKind, {2, 2, 2, 6, 6}, 0},
        {FullHouse, {2, 2, 3, 3, 3}, 25},
        {FullHouse, {3, 3, 3, 3, 3}, 0}, // five of a kind is no full house
        {FullHouse, {3, 3, 3, 3, 2}, 0},
        {SmallStraight, {1, 2, 3, 4, 6}, 30},
        {SmallStraight, {3, 4, 5, 6, 6}, 30},
        {SmallStraight, {1, 2, 3, 5, 6}, 0},
        {LargeStraight, {2, 3, 4, 5, 6}, 40},
        {LargeStraight, {1, 2, 3, 4, 6}, 0},
        {FiveOfAKind, {4, 4, 4, 4, 4}, 50},
        {FiveOfAKind, {4, 4, 4, 4, 1}, 0},
        {Chance, {1, 2, 3, 4, 6}, 16},
        // The wild die takes the best face for the category.
        {Chance, {1, 1, 1, 1, W}, 10},
        {Ones, {1, 1, 2, 3, W}, 3},
        {Sixes, {1, 1, 2, 3, W}, 6},
        {ThreeOfAKind, {3, 3, 1, 2, W}, 12},
        {ThreeOfAKind, {1, 2, 4, 5, W}, 0},
        {FourOfAKind, {5, 5, 5, 1, W}, 21},
        {FullHouse, {2, 2, 5, 5, W}, 25},
        {FullHouse, {4, 4, 4, 4, W}, 0},
        {SmallStraight, {1, 2, 4, 6, W}, 30},
        {LargeStraight, {3, 4, 5, 6, W}, 40},
        {LargeStraight, {1, 2, 4, 6, W}, 0},
        {FiveOfAKind, {6, 6, 6, 6, W}, 50},
    };
    for (const Case& c : cases) {
        std::string dice;
        for (int d : c.dice)
            dice += std::to_string(d) + " ";
        EXPECT_EQ(ScoreFor(c.cat, c.dice), c.points) << "category " << c.cat << ", dice " << dice;
    }
}

TEST(GameRules, FullCardWithUpperBonus)
{
    ScoreCard card(false);
    EXPECT_FALSE(card.Complete());
    // Three of each face gives 3 + 6 + ... + 18 = 63, exactly the bonus threshold.
    const int upper[] = {3, 6, 9, 12, 15, 18}; // three of each face: exactly 63
    for (int face = 1; face <= 6; ++face)
        card.Fill(static_cast<Category>(Ones - face + 1), upper[face - 1]);
    EXPECT_EQ(card.UpperBonus(), 35);
    // A second Fill on a filled cell is ignored, so Ones stays at 3.
    card.Fill(Ones, 5); // a filled category keeps its points
    EXPECT_EQ(card.Points(Ones), 3);
    for (Category cat :
         {FiveOfAKind, Chance, LargeStraight, SmallStraight, FullHouse, FourOfAKind, ThreeOfAKind}) {
        EXPECT_TRUE(card.IsOpen(cat));
        card.Fill(cat, 10);
    }
    EXPECT_TRUE(card.Complete());
    // 63 upper points, 35 bonus and seven lower cells at 10 each give 168.
    EXPECT_EQ(card.Total(), 63 + 35 + 70);
}

TEST(GameRules, UpperSumBelowBonus)
{
    ScoreCard card(false);
    // 30 + 25 + 4 = 59 is below 63, so the bonus is 0 and the total is just the sum.
    card.Fill(Sixes, 30);
    card.Fill(Fives, 25);
    card.Fill(Fours, 4);
    EXPECT_EQ(card.UpperBonus(), 0);
    EXPECT_EQ(card.Total(), 59);
}

TEST(GameRules, VariantCardHasSixCategories)
{
    ScoreCard card(true);
    for (int i = 0; i < CategoryCount; ++i) {
        const Category cat = static_cast<Category>(i);
        const bool bLower = cat == ThreeOfAKind || cat == FourOfAKind || cat == FullHouse ||
                            cat == SmallStraight || cat == LargeStraight || cat == FiveOfAKind;
        EXPECT_EQ(card.Has(cat), bLower) << i;
        EXPECT_EQ(card.IsOpen(cat), bLower) << i;
        // Every category is filled, including ones the card lacks; the total of 42 is six lower
        // cells at 7, and Chance reading 0 shows fills on missing cells do not count.
        card.Fill(cat, 7);
    }
    EXPECT_TRUE(card.Complete());
    EXPECT_EQ(card.Points(Chance), 0);
    EXPECT_EQ(card.Total(), 42);
}

TEST(GameRules, RollerRollsFreeDiceOnly)
{
    DiceRoller roller(7);
    std::vector<int> dice = {0, 0, 0, 0, 0};
    const std::vector<bool> held = {false, true, false, false, false};
    bool bSeen[7] = {};
    // 200 rounds with seed 7 are enough for all six faces to appear on the four free dice.
    for (int round = 0; round < 200; ++round) {
        roller.Reroll(dice, held, false);
        // The held die keeps its starting 0, so any change would show a held die being rolled.
        EXPECT_EQ(dice[1], 0);
        for (int i : {0, 2, 3, 4}) {
            ASSERT_GE(dice[i], 1);
            ASSERT_LE(dice[i], 6);
            bSeen[dice[i]] = true;
        }
    }
    for (int face = 1; face <= 6; ++face)
        EXPECT_TRUE(bSeen[face]) << face;

    // With the wild flag set, the last die becomes the wild die.
    roller.Reroll(dice, held, true);
    EXPECT_EQ(dice[4], kWildDie);
    // Two rollers with the same seed give the same first roll.
    EXPECT_EQ(DiceRoller(3).Roll(), DiceRoller(3).Roll()); // seeded: repeatable
}
