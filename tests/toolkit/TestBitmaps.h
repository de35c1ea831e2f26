#pragma once
// Bitmaps made pixel by pixel for the toolkit tests. Coordinates are top-down.

#include <windows.h>

#include <functional>
#include <vector>

using PixelFn = std::function<COLORREF(int x, int y)>;

// A 24-bit DIB section; the caller deletes it.
HBITMAP MakeBitmap24(int nWidth, int nHeight, const PixelFn& color);
// The same, its rows stored from the top down.
HBITMAP MakeTopDownBitmap24(int nWidth, int nHeight, const PixelFn& color);
// A bitmap compatible with the screen (not a section) holding a copy of the bitmap.
HBITMAP MakeScreenBitmap(HBITMAP hBitmap);
// An 8-bit DIB section over the palette; index(x, y) picks each pixel's entry.
HBITMAP MakeBitmap8(int nWidth, int nHeight, const std::vector<COLORREF>& palette,
                    const std::function<int(int x, int y)>& index);
COLORREF PixelOf(HBITMAP hBitmap, int x, int y);
// Every pixel of the bitmap equals color(x, y).
bool PixelsAre(HBITMAP hBitmap, int nWidth, int nHeight, const PixelFn& color);
