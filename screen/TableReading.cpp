/*
 * Bundles one analysis's state, dice and open cells, and compares two bundles on all three.
 */
#include "screen/TableReading.h"

#include "engine/Globals.h"

TableReading TableReading::Read(const StateString& state)
{
    return TableReading{state, g_vecScreenDice, g_slotsScreen};
}

bool TableReading::Matches(const TableReading& other) const
{
    return state == other.state && !DiceListChanged(dice, other.dice) && !slots.Differs(other.slots);
}
