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
// Sizes a Chromium frame so that its page is 848 pixels wide and of the game's height; one
// SetWindowPos at most, and none when the page fits already or cannot be found.
// nWindowTop and ptHomeIcon (game-window coordinates) place the game on an Edge page.
void FitChromiumPage(HWND hWnd, LONG nWindowTop, POINT ptHomeIcon);
