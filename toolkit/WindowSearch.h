#pragma once
// Searches in an area of the game window (cut from g_hGameCapture by GrabArea) or of
// the screen (the desktop window), and with templates loaded from the executable's
// bitmap resources. Found points are in window coordinates. The draw flags put debug
// frames on the window: green around the area, red around the match.

#include <windows.h>

class DibImage;

bool FindBitmapInWindowFuzzy(HWND hWnd, HBITMAP hNeedle, POINT* pPoint, int x1, int y1, int x2, int y2,
                             bool bDrawFound, bool bDrawArea, int nPercent);
bool FindBitmapInWindow(HWND hWnd, HBITMAP hNeedle, POINT* pPoint, int x1, int y1, int x2, int y2,
                        bool bDrawFound, bool bDrawArea);
bool FindResourceInWindowFuzzy(HWND hWnd, WORD nId, POINT* pPoint, int x1, int y1, int x2, int y2,
                               bool bDrawFound, bool bDrawArea, int nPercent);
bool FindResourceInWindow(HWND hWnd, WORD nId, POINT* pPoint, int x1, int y1, int x2, int y2, bool bDrawFound,
                          bool bDrawArea);
// The point is relative to the haystack.
bool FindResourceInBitmap(HBITMAP hHaystack, WORD nId, POINT* pPoint);
int CountColorInArea(HWND hWnd, COLORREF cr, int x1, int y1, int x2, int y2, int nTolerance);
// A template resource as an image, converted once and kept for the run; a missing one is
// an empty image, with which every search fails.
const DibImage& TemplateImage(WORD nId);
