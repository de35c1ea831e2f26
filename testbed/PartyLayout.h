#pragma once
// The party rooms' screens: the lobby, the table (before, during and after a game, with
// the room's message box) and the dialog that offers the next game.

#include "testbed/Scene.h"
#include "testbed/TableGame.h"

// box: top-left corner of the game's box on the page.
void AddPartyScreen(Scene& scene, const TableGame& game, POINT box);
