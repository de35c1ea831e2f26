#pragma once
// Bitmaps read back as plain pixel arrays, for the drawing tests to compare.

#include <windows.h>

#include <cstdint>
#include <vector>

// 0x00RRGGBB pixels, top row first.
struct Pixels
{
    int w = 0, h = 0;
    std::vector<uint32_t> px;
    uint32_t At(int x, int y) const { return px[static_cast<size_t>(y) * w + x]; }
    uint32_t& At(int x, int y) { return px[static_cast<size_t>(y) * w + x]; }
};

Pixels ReadBitmap(HDC hDC, HBITMAP hBitmap, int w, int h);
// One of the program's bitmap resources.
Pixels LoadPicture(UINT nID);
