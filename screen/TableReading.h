#pragma once
// The table as one analysis read it: the state string with the dice and the open cells that the
// same analysis read. Two readings that match show the same table at the same place.

#include <vector>

#include "engine/Dice.h"
#include "engine/Engine.h"
#include "engine/Yslots.h"

struct TableReading
{
    StateString state;
    std::vector<Dice> dice;
    Yslots slots;

    // The state with g_vecScreenDice and g_slotsScreen as the analysis that gave it left them.
    static TableReading Read(const StateString& state);
    bool Matches(const TableReading& other) const;
};
