#pragma once
// Synthetic mouse input through SendInput, so it reaches whatever window lies under
// the pointer, exactly as a real mouse would. Rectangles are in game-window
// coordinates (relative to the window's outer top-left corner).

#include <windows.h>

#include <cstdint>

// Every mouse event this program sends carries this value as its extra information, so that
// the user's own hand on the mouse can be told from it.
constexpr ULONG_PTR kOwnInputMark = 0x5156494E;

// Moves the point from game-window to screen coordinates; false, with the point unchanged,
// when the window's position cannot be read.
bool WindowPointToScreen(HWND hWnd, POINT& pt);
// The 0..65535 coordinate of an absolute move to a pixel of a screen nScreenPixels wide (or high).
LONG AbsoluteMouseCoordinate(int32_t nPixel, int nScreenPixels);
void MoveMouseAbsolute(int32_t x, int32_t y);
// button: 0 primary, 1 secondary, 2 middle. The point is random in x1..x2 - 1, y1..y2 - 1.
// False, with nothing pressed, when the window no longer exists, its position cannot be read,
// the point lies off the screen or the user holds a mouse button, asked before the pointer
// moves and again right before the press. Under the user's held button the pointer is not
// put back either.
bool ClickInRect(HWND hWnd, int x1, int y1, int x2, int y2, int nButton, bool bRestoreCursor,
                 bool bDoubleClick, uint32_t nWaitBeforeRestoreMs, uint32_t nWaitBeforePressMs);
// A single click for a target read from a capture of the window whose outer rectangle was
// rcCaptured. Right before the press, after the wait, the window must still have that
// rectangle, not be minimised, be the window under the point, which must lie inside it and on
// the screen, and answer a message within a short time (a window that did not answer is refused
// once more when it first answers again), and the user must hold no mouse button; otherwise
// nothing is pressed, the reason goes to the debug log and the result is false.
bool ClickInCapturedWindow(HWND hWnd, const RECT& rcCaptured, int x1, int y1, int x2, int y2, int nButton,
                           bool bRestoreCursor, uint32_t nWaitBeforeRestoreMs, uint32_t nWaitBeforePressMs);
bool Click(HWND hWnd, int x1, int y1, int x2, int y2, int nButton, bool bRestoreCursor,
           uint32_t nWaitBeforeRestoreMs, uint32_t nWaitBeforePressMs);
// Whether the user holds the primary (false) or secondary (true) button down now; the presses
// this program sends itself do not count, nor end or restart the user's.
bool IsMouseButtonDown(bool bSecondary);
