#pragma once
// The testbed table's party and single-player game tables for the cover tests, and the places on
// the screen where those tests lay windows over them. Rectangles on the screen are right and bottom
// exclusive; rectangles from the anchor are inclusive offsets.

#include <windows.h>

#include <vector>

#include "tests/testbed/TableProcess.h"

struct CoverTable
{
    const char* name;
    const char* arguments;              // the table's, but for the seed, the place and the size
    std::vector<const char*> toTheGame; // the targets clicked from its first screen to the game table
    RECT game;                          // the felt, or the board and the card, from the anchor
    RECT dice;                          // where the rolling dice lie, from the anchor
    RECT between;                       // the page between the card and the dice, from the anchor
};

extern const CoverTable kPartyCoverTable;
extern const CoverTable kSoloCoverTable;

// Where the table stands on the screen in the cover tests.
extern const char* const kCoverTablePlace;

struct CoverPlace
{
    const char* name;
    RECT rc;
};

// The game's anchor on the screen, from the table's last screen report.
POINT AnchorOnScreen(const TableProcess& table);
// The rectangle from the anchor on the screen.
RECT FromAnchor(const TableProcess& table, const RECT& rc);
// The first target of the action on the screen, widened by nMargin each way; empty for none.
RECT TargetOnScreen(const TableProcess& table, const char* pszAction, int nMargin);
// Places in the browser's window beside everything that the game table is read from: the title
// bar, tab row and address bar above the game, the page above, left of and below the game and
// between its card and dice, and the frame's right and bottom edges.
std::vector<CoverPlace> PlacesBesideTheGame(const TableProcess& table, const CoverTable& cover);
