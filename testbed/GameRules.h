#pragma once
// Scoring rules of the standard five-dice game, with the wild die of the wild room.

#include <random>
#include <vector>

// Same order as the score-card slots read from the screen.
enum Category
{
    FiveOfAKind,
    Chance,
    LargeStraight,
    SmallStraight,
    FullHouse,
    FourOfAKind,
    ThreeOfAKind,
    Sixes,
    Fives,
    Fours,
    Threes,
    Twos,
    Ones,
    CategoryCount
};

constexpr int kWildDie = 99;

// Points of the dice (faces 1..6, or kWildDie) in the category. The wild die stands for
// whichever face scores best there.
int ScoreFor(Category cat, const std::vector<int>& dice);

class ScoreCard
{
public:
    // The variant card has only ThreeOfAKind, FourOfAKind, FullHouse, SmallStraight,
    // LargeStraight and FiveOfAKind.
    explicit ScoreCard(bool bVariant);

    bool Has(Category cat) const;
    bool IsOpen(Category cat) const;
    // Fills an open category; a category that is not open keeps what it has.
    void Fill(Category cat, int points);
    // 0 while the category is open.
    int Points(Category cat) const;
    // 35 once Ones to Sixes reach 63 together.
    int UpperBonus() const;
    int Total() const;
    bool Complete() const;

private:
    static constexpr int kOpen = -1;

    bool m_bVariant;
    int m_points[CategoryCount];
};

// In the wild room the fifth die is the wild die: it always reads kWildDie.
class DiceRoller
{
public:
    explicit DiceRoller(unsigned seed) : m_rng(seed) {}

    // One die, 1..6.
    int Roll();
    // Rolls every die whose held flag is false; dice and held have the same size.
    void Reroll(std::vector<int>& dice, const std::vector<bool>& held, bool bWildRoom);

private:
    std::mt19937 m_rng;
};
