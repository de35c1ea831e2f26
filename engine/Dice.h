#pragma once
// One die seen on the game table, as the dice readers found it.

#include <vector>

class Dice
{
public:
    // The wild die is a die of its own: it never counts as a die of a face 1..6.
    static constexpr int kWild = 99;

    Dice() = default;
    Dice(bool bHeld, int nX, int nY, int nValue) : held(bHeld), x(nX), y(nY), value(nValue) {}
    Dice(const Dice&) = default;
    Dice& operator=(const Dice&) = default;
    virtual ~Dice() = default;

    bool held = false; // lies in the held area: kept for the next roll
    int x = -1;        // game-window point at which the die is clicked; -1 = not set
    int y = -1;
    int value = 0; // face 1..6, kWild, or 0 = not set
};

// True when the lists differ in size or in the point of a die at the same index. Values and
// held flags are left out: a die that moves is the sign that the table changed.
bool DiceListChanged(const std::vector<Dice>& a, const std::vector<Dice>& b);
