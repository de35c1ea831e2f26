#pragma once
// The single-player game's screens: welcome, variant buttons, Play, the dice table, the
// result and the interstitial before the menu.

#include "testbed/Scene.h"
#include "testbed/TableGame.h"

// box: top-left corner of the game's box on the page.
void AddSoloScreen(Scene& scene, const TableGame& game, POINT box);

// Single-player die geometry, shared with the painter: a square face with pips on a
// three-by-three grid.
constexpr int kSoloFace = 35;
constexpr COLORREF kSoloFaceColour = RGB(222, 219, 198);
