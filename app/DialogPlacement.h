#pragma once
// Where the main dialog stands so that it keeps off the game. Rectangles are in screen
// coordinates, right and bottom exclusive.

#include <windows.h>

#include <vector>

// The top-left corner for a window now at rcNow, of its size, that lies over the areas of the game
// window rcGame: beside the game window inside the work area, to the right if it fits there,
// else the left, else below, else above, keeping its other coordinate as far as the work area
// allows. Where no side has room, the place within the work area that covers the least of the
// areas; the window stays where it is unless that covers less than now, and where it covers
// none of them.
POINT PlaceBeside(const RECT& rcNow, const RECT& rcGame, const std::vector<RECT>& areas, const RECT& rcWork);
