#pragma once
// A read-only view of 24-bit pixel rows (blue, green, red per pixel) that live elsewhere:
// in an image of ours or in the bits of a device-independent section. Rows are counted
// from the top, whichever way they are stored.

#include <windows.h>

#include <cstddef>
#include <cstdint>

class DibImage;

struct PixelView
{
    const uint8_t* pTop = nullptr; // first pixel of the top row; not owned
    ptrdiff_t nStride = 0;         // bytes from one row to the row below; negative when stored bottom-up
    int nWidth = 0;
    int nHeight = 0;

    const uint8_t* Row(int y) const { return pTop + y * nStride; }
    bool Contains(int x1, int y1, int x2, int y2) const
    {
        return x1 >= 0 && y1 >= 0 && x1 <= x2 && y1 <= y2 && x2 < nWidth && y2 < nHeight;
    }
    // The inclusive area, which must lie inside the view.
    PixelView Area(int x1, int y1, int x2, int y2) const
    {
        return {Row(y1) + 3 * x1, nStride, x2 - x1 + 1, y2 - y1 + 1};
    }
};

// The rows of a 24-bit image; false for an indexed or empty one.
bool ViewImage(const DibImage& image, PixelView* pView);
// The section's own bits when the bitmap is a 24-bit device-independent section; false for
// any other bitmap. Pending drawing is flushed first, so the bits are current.
bool ViewDibSection(HBITMAP hBitmap, PixelView* pView);
