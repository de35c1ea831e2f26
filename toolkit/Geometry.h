#pragma once
// Point, inclusive-rectangle and window-position helpers.

#include <windows.h>

bool RectsEqual(int l1, int t1, int r1, int b1, int l2, int t2, int r2, int b2);
bool PointsEqual(int x1, int y1, int x2, int y2);
float Distance(int x1, int y1, int x2, int y2);
// Edges included.
bool PointInRect(int l, int t, int r, int b, int x, int y);
// The window below the desktop that holds hWnd; hWnd itself when it has no parent.
HWND GetTopLevelAncestor(HWND hWnd);
POINT RectCentre(int l, int t, int r, int b);
// Game-window point to screen point, through the window's outer rectangle.
POINT WindowToScreen(HWND hWnd, int x, int y);
RECT* OffsetRectY(RECT* pRect, int l, int t, int r, int b, int dy);
RECT* OffsetRectX(RECT* pRect, int l, int t, int r, int b, int dx);
// The rectangle moved to the origin.
RECT* NormalizeRect(RECT* pRect, int l, int t, int r, int b);
