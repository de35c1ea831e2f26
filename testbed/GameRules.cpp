/*
 * Scores dice and keeps the testbed table's score card. ScoreFor rates a category, trying every
 * face for a wild die; ScoreCard records one score per category and totals them with the upper
 * bonus; DiceRoller rerolls the dice that are not held.
 */
#include "testbed/GameRules.h"

#include <algorithm>
#include <cstddef>
#include <numeric>

namespace {

const int kUpperBonusFrom = 63;
const int kUpperBonus = 35;

bool IsUpper(Category cat)
{
    return cat >= Sixes && cat <= Ones;
}

int FaceOf(Category upper)
{
    // The upper categories run from Sixes to Ones in the enum, so Ones gives face 1 and Sixes face
    // 6.
    return Ones - upper + 1;
}

// Score of dice that show faces only.
int ScoreFaces(Category cat, const std::vector<int>& dice)
{
    int counts[7] = {};
    for (int face : dice)
        ++counts[face];
    const int sum = std::accumulate(dice.begin(), dice.end(), 0);
    const int most = *std::max_element(counts + 1, counts + 7);
    auto hasRun = [&](int length) {
        int run = 0;
        for (int face = 1; face <= 6; ++face) {
            // Counts consecutive faces present, e.g. 1,2,3,4,6 reaches a run of 4: a small
            // straight but not a large one.
            run = counts[face] ? run + 1 : 0;
            if (run >= length)
                return true;
        }
        return false;
    };

    if (IsUpper(cat))
        return FaceOf(cat) * counts[FaceOf(cat)];
    switch (cat) {
    case FiveOfAKind:
        return most == 5 ? 50 : 0;
    case Chance:
        return sum;
    case LargeStraight:
        return hasRun(5) ? 40 : 0;
    case SmallStraight:
        return hasRun(4) ? 30 : 0;
    case FullHouse:
        // Exactly three of one face and two of another: 3,3,3,5,5 gives 25, while five alike gives
        // 0 here.
        return most == 3 && std::count(counts + 1, counts + 7, 2) == 1 ? 25 : 0;
    case FourOfAKind:
        return most >= 4 ? sum : 0;
    case ThreeOfAKind:
        return most >= 3 ? sum : 0;
    default:
        return 0;
    }
}

} // namespace

int ScoreFor(Category cat, const std::vector<int>& dice)
{
    const auto wild = std::find(dice.begin(), dice.end(), kWildDie);
    if (wild == dice.end())
        return ScoreFaces(cat, dice);
    // Each call replaces only the first wild; the recursion finds any further wild in tried, so n
    // wilds try 6^n face sets.
    std::vector<int> tried = dice;
    int best = 0;
    for (int face = 1; face <= 6; ++face) {
        tried[wild - dice.begin()] = face;
        best = std::max(best, ScoreFor(cat, tried));
    }
    return best;
}

ScoreCard::ScoreCard(bool bVariant) : m_bVariant(bVariant)
{
    std::fill(std::begin(m_points), std::end(m_points), kOpen);
}

bool ScoreCard::Has(Category cat) const
{
    // A variant card holds only these six categories; the others are never open and score 0.
    if (!m_bVariant)
        return true;
    switch (cat) {
    case ThreeOfAKind:
    case FourOfAKind:
    case FullHouse:
    case SmallStraight:
    case LargeStraight:
    case FiveOfAKind:
        return true;
    default:
        return false;
    }
}

bool ScoreCard::IsOpen(Category cat) const
{
    return Has(cat) && m_points[cat] == kOpen;
}

void ScoreCard::Fill(Category cat, int points)
{
    // Filling a category that is already filled, or absent from the card, is ignored.
    if (IsOpen(cat))
        m_points[cat] = points;
}

int ScoreCard::Points(Category cat) const
{
    return m_points[cat] == kOpen ? 0 : m_points[cat];
}

int ScoreCard::UpperBonus() const
{
    int upper = 0;
    for (int cat = Sixes; cat <= Ones; ++cat)
        upper += Points(static_cast<Category>(cat));
    // E.g. three of every face make 63 in the upper section and earn 35.
    return upper >= kUpperBonusFrom ? kUpperBonus : 0;
}

int ScoreCard::Total() const
{
    int total = UpperBonus();
    for (int cat = 0; cat < CategoryCount; ++cat)
        total += Points(static_cast<Category>(cat));
    return total;
}

bool ScoreCard::Complete() const
{
    for (int cat = 0; cat < CategoryCount; ++cat) {
        if (IsOpen(static_cast<Category>(cat)))
            return false;
    }
    return true;
}

int DiceRoller::Roll()
{
    return std::uniform_int_distribution<int>(1, 6)(m_rng);
}

void DiceRoller::Reroll(std::vector<int>& dice, const std::vector<bool>& held, bool bWildRoom)
{
    const std::size_t wildIndex = 4;
    for (std::size_t i = 0; i < dice.size(); ++i) {
        // In a wild room an unheld die at index 4 becomes the wild die instead of a rolled face;
        // held needs an entry for every die.
        if (!held[i])
            dice[i] = bWildRoom && i == wildIndex ? kWildDie : Roll();
    }
}
