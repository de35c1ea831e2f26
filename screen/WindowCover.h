#pragma once
// Whether other windows lie over the game where it is read: a capture shows whatever is on top,
// and a table read through a covering window is a wrong table. Areas are screen rectangles,
// right and bottom exclusive.

#include <windows.h>

#include <vector>

// The top-level windows above hGame, topmost first, of any program and class, that are seen over
// one of the areas: visible, not minimised and the window seen at the middle of that overlap
// (invisible, click-through and fully transparent windows are not). Empty when the areas are clear.
std::vector<HWND> FindCovers(HWND hGame, const std::vector<RECT>& areas);
