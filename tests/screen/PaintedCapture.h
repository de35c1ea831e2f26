#pragma once
// Game captures of the tests' own painting: g_hGameCapture filled with one colour, with
// templates and colour patches drawn on it, and a GameScreen placed on it at a chosen anchor.

#include <windows.h>

#include "screen/GameScreen.h"

// Replaces g_hGameCapture with a capture of nWidth x nHeight filled with crBack.
void MakeBlankCapture(int nWidth, int nHeight, COLORREF crBack);
// Hands g_hGameCapture to the caller, leaving it null.
HBITMAP TakeCapture();
COLORREF ReadPixel(int x, int y);
// Draws template nId with its top-left corner at (x, y).
void PaintTemplate(WORD nId, int x, int y);
// Draws template nId so that a search reports its centre at p.
void PaintTemplateCentred(WORD nId, POINT p);
// Fills the inclusive rectangle.
void PaintPatch(int x1, int y1, int x2, int y2, COLORREF cr);
// The party table's result marker nId centred at p, with the dark band right of it and
// nOrange pixels of the orange mark both above and below the band.
void PaintTableMarker(WORD nId, POINT p, int nOrange = 10);

// A GameScreen whose window and anchor are set directly, with its regions laid out in the
// current layout, as a successful LocateGame leaves them.
class PlacedScreen : public GameScreen
{
public:
    PlacedScreen(HWND hWnd, int ax, int ay)
    {
        m_hWnd = hWnd;
        m_nAnchorX = ax;
        m_nAnchorY = ay;
        InitRegions();
    }
};
