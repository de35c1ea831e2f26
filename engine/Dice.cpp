/*
 * Compares dice lists by length and click points, index by index; a change in values alone counts
 * as unchanged.
 */
#include "engine/Dice.h"

#include <cstddef>

bool DiceListChanged(const std::vector<Dice>& a, const std::vector<Dice>& b)
{
    if (a.size() != b.size())
        return true;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].x != b[i].x || a[i].y != b[i].y)
            return true;
    }
    return false;
}
