#pragma once
// Keeping the browser that shows the game at a known zoom and page size, so that the
// game's pixels match the templates.

#include <windows.h>

// Internet Explorer, Chrome, Firefox or Edge: the browsers whose default zoom Ctrl+0 restores.
bool IsBrowserWindow(HWND hWnd);
// Chrome or the new Edge, whose page can be sized by sizing the frame.
bool IsChromiumWindow(HWND hWnd);
// Ctrl+0 to the foreground window, one key event per SendInput call.
void SendZoomReset();
// Sizes a Chromium frame so that its page is 848 pixels wide and of the game's height, within
// the work area and moved back inside it where the new size would reach past its edge; one
// SetWindowPos at most, and none when the page fits already, cannot be found or is not laid
// out yet, or the window is hidden, minimised or maximised.
// nWindowTop and ptHomeIcon (game-window coordinates) place the game on an Edge page.
void FitChromiumPage(HWND hWnd, LONG nWindowTop, POINT ptHomeIcon);
