#pragma once
// Test tables for the engine: compact dice and state notations, and the reset of the
// engine's process-wide state.

#include <windows.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/Dice.h"
#include "framework/CString.h"
#include "engine/Yslots.h"

// "25|33W": free dice 2 and 5, then held dice 3, 3 and the wild die, in this list order;
// each '|' switches between free and held. Die i lies at DiePoint(i).
inline POINT DiePoint(int i)
{
    return {100 + 10 * i, 400};
}

inline std::vector<Dice> MakeDice(const std::string& text)
{
    std::vector<Dice> dice;
    bool bHeld = false;
    for (char ch : text) {
        if (ch == '|') {
            bHeld = !bHeld;
            continue;
        }
        const POINT pt = DiePoint(static_cast<int>(dice.size()));
        dice.emplace_back(bHeld, pt.x, pt.y, ch == 'W' ? Dice::kWild : ch - '0');
    }
    return dice;
}

// A state string of 38 '.' with 'X' at the given positions.
inline CString MakeState(std::initializer_list<int> positions)
{
    CString state('.', 38);
    for (int pos : positions)
        state.SetAt(pos, 'X');
    return state;
}

// Cell cat lies at CellPoint(cat).
inline POINT CellPoint(int cat)
{
    return {300, 100 + 20 * cat};
}

inline Yslots MakeCells(std::initializer_list<int> open)
{
    Yslots cells;
    for (int cat : open)
        cells[cat] = CellPoint(cat);
    return cells;
}

inline Yslots AllCellsOpen()
{
    Yslots cells;
    for (int cat = 0; cat < Yslots::CategoryCount; ++cat)
        cells[cat] = CellPoint(cat);
    return cells;
}

inline Yslots AllOpenBut(std::initializer_list<int> filled)
{
    Yslots cells = AllCellsOpen();
    for (int cat : filled)
        cells[cat] = {-1, -1};
    return cells;
}
