// Plays solitaire games of the five-dice game with the engine's strategy choosing every click,
// and prints the mean score, its standard deviation and the share of games in which the
// strategy made an illegal click or chose nothing when it had to score.
//
// Usage: strategy_sim [games]   (default 10000)

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "engine/Engine.h"
#include "engine/Globals.h"
#include "testbed/GameRules.h"

// The card slots read from the screen and the rules list the categories in one order.
static_assert(int(Yslots::FiveOfAKind) == int(FiveOfAKind) && int(Yslots::Ones) == int(Ones) &&
                  int(Yslots::CategoryCount) == int(CategoryCount),
              "category orders differ");

namespace {

const int kDiceCount = 5;
const int kRollsPerTurn = 3;
// The roll marks that the screen shows after the first, second and third roll.
const int kRollMarks[kRollsPerTurn] = {35, 31, 30};

POINT DiePoint(int i)
{
    return {100 + 50 * i, 300};
}

POINT CellPoint(int cat)
{
    return {600, 100 + 20 * cat};
}

bool SamePoint(POINT a, POINT b)
{
    return a.x == b.x && a.y == b.y;
}

// The engine's working copies as Decide would hand them to the worker.
void ShowTable(const std::vector<int>& dice, const std::vector<bool>& held, const ScoreCard& card, int roll)
{
    g_vecEngineDice.clear();
    for (int i = 0; i < kDiceCount; ++i) {
        const POINT pt = DiePoint(i);
        g_vecEngineDice.emplace_back(held[i], pt.x, pt.y, dice[i]);
    }
    g_slotsEngine.Reset();
    for (int cat = 0; cat < CategoryCount; ++cat) {
        if (card.IsOpen(static_cast<Category>(cat)))
            g_slotsEngine[cat] = CellPoint(cat);
    }
    g_strEngineState = CString('.', 38);
    g_strEngineState.SetAt(kRollMarks[roll - 1], 'X');
}

int FirstOpen(const ScoreCard& card)
{
    for (int cat = 0; cat < CategoryCount; ++cat) {
        if (card.IsOpen(static_cast<Category>(cat)))
            return cat;
    }
    return -1;
}

// One turn; false when the strategy went wrong, in which case the first open cell takes a zero.
bool PlayTurn(const Engine& engine, DiceRoller& roller, ScoreCard& card)
{
    std::vector<int> dice(kDiceCount);
    std::vector<bool> held(kDiceCount, false);
    roller.Reroll(dice, held, false);
    int roll = 1;
    for (;;) {
        ShowTable(dice, held, card, roll);
        const POINT click = engine.NextClick();
        if (click.x == -1) {
            if (roll == kRollsPerTurn)
                break;
            roller.Reroll(dice, held, false);
            ++roll;
            continue;
        }
        int die = 0;
        while (die < kDiceCount && !SamePoint(click, DiePoint(die)))
            ++die;
        if (die < kDiceCount) {
            if (held[die])
                break;
            held[die] = true;
            continue;
        }
        for (int cat = 0; cat < CategoryCount; ++cat) {
            if (SamePoint(click, CellPoint(cat)) && card.IsOpen(static_cast<Category>(cat))) {
                card.Fill(static_cast<Category>(cat), ScoreFor(static_cast<Category>(cat), dice));
                return true;
            }
        }
        break;
    }
    card.Fill(static_cast<Category>(FirstOpen(card)), 0);
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    const int games = argc > 1 ? std::atoi(argv[1]) : 10000;
    if (games <= 0) {
        std::fprintf(stderr, "usage: strategy_sim [games]\n");
        return 1;
    }

    const Engine engine;
    DiceRoller roller(12345);
    double sum = 0;
    double sumSquares = 0;
    int faultyGames = 0;
    for (int game = 0; game < games; ++game) {
        ScoreCard card(false);
        bool bFaulty = false;
        while (!card.Complete())
            bFaulty |= !PlayTurn(engine, roller, card);
        const double total = card.Total();
        sum += total;
        sumSquares += total * total;
        faultyGames += bFaulty;
    }
    const double mean = sum / games;
    const double deviation = std::sqrt(std::max(0.0, sumSquares / games - mean * mean));
    std::printf("games: %d\nmean score: %.2f\nstandard deviation: %.2f\n", games, mean, deviation);
    std::printf("games with an illegal or missing move: %.2f%%\n", 100.0 * faultyGames / games);
    return 0;
}
