#pragma once
// Where the main dialog stands so that it keeps off the game. Rectangles are in screen
// coordinates, right and bottom exclusive.

#include <windows.h>

// The top-left corner for a window now at rcNow, of its size, that lies over rcArea of the game
// window rcGame: beside the game window inside the work area, to the right if it fits there,
// else the left, else below, else above, keeping its other coordinate as far as the work area
// allows. Where no side has room, the place within the work area that covers the least of
// rcArea; the window stays where it is unless that covers less than now.
POINT PlaceBeside(const RECT& rcNow, const RECT& rcGame, const RECT& rcArea, const RECT& rcWork);
