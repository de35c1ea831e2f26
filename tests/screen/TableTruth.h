#pragma once
// What the testbed table says it shows, from its log, and how an analysis of the same
// screen compares with it; also the clicks of a plain player that walk through its games.

#include <windows.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "tests/testbed/TableProcess.h"

struct TableTruth
{
    std::string name;
    int nKind = -1;
    bool bSolo = false;
    POINT anchor = {-1, -1}; // game-window coordinates
    std::string shows;       // comma-separated state positions, or "-"
    std::string dice;        // the log's dice line
    std::string cells;       // the log's cells line
};

// The last screen the table reported.
TableTruth LastTruth(const TableProcess& table);

// Where the last analysis (its state, screen kind and layout, g_vecScreenDice, g_slotsScreen)
// differs from the truth, one text per difference; empty when it read the screen exactly. The
// dice and the cells count only on the screens where the analysis reads them.
std::vector<std::string> Differences(const TableTruth& truth, const StateString& state);

class GameScreen;

// Runs the locator until the table's page has the game's size; false when it never does.
bool FitTablePage(GameScreen& screen, TableProcess& table);

// Waits until the screen after a click stands still and is painted: the Classic room's
// opponent turn changes it on its own. nLinesBefore: the log's length before the click.
void SettleTable(TableProcess& table, size_t nLinesBefore);

// Calls Analyse until the locator has found the game (a new screen may cost a round of
// its search phases); false when it never does.
bool AnalyseSettled(GameScreen& screen, StateString& state);

// The next click of a plain player through every dialog and every turn: three rolls, a die
// moved between the areas after each (the third releases the second's), then an open cell,
// the first one on even turns and the last one on odd turns. The action clicked, or empty
// when the screen offers none (the opponent's turn).
class TablePlayer
{
public:
    explicit TablePlayer(int nVariant) : m_nVariant(nVariant) {}
    std::string ClickNext(TableProcess& table);

private:
    int m_nVariant; // single-player variant picked from the menu
    int m_nRolls = 0;
    int m_nToggles = 0;
    int m_nTurns = 0;
};
