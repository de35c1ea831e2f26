#pragma once
// Whether other windows lie over the game where it is read: a capture shows whatever is on top,
// and a table read through a covering window is a wrong table. Areas are screen rectangles,
// right and bottom exclusive.

#include <windows.h>

// hWnd, a top-level window, lies above hBelow in the z-order.
bool IsAbove(HWND hWnd, HWND hBelow);
// hWnd is visible, not minimised, overlaps the area and is the window seen at the middle of that
// overlap: invisible, click-through and fully transparent windows are not seen there.
bool ShowsOver(HWND hWnd, const RECT& rcArea);
// The nearest top-level window above hGame that shows over the area: any window of this program,
// or another program's window of a class that the game window search would consider. Null when
// the area is clear.
HWND FindCover(HWND hGame, const RECT& rcArea);
