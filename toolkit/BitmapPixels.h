#pragma once
// The pixels of a bitmap, ready for the searches to read: a 24-bit section's own bits in
// place; a 32-bit bitmap (what the screen makes) converted into rows that each thread reuses
// from one call to the next; any other bitmap converted into an image, indexed or 24-bit.

#include "toolkit/DibImage.h"
#include "toolkit/PixelView.h"

#include <windows.h>

#include <cstdint>
#include <vector>

class BitmapPixels
{
public:
    BitmapPixels();
    ~BitmapPixels();
    BitmapPixels(const BitmapPixels&) = delete;
    BitmapPixels& operator=(const BitmapPixels&) = delete;

    // False when the bitmap has no pixels to read.
    bool Load(HBITMAP hBitmap);
    // The rows when they are 24-bit; null for an indexed image, which Image() holds.
    const PixelView* View() const { return m_bView ? &m_view : nullptr; }
    const DibImage& Image() const { return m_image; }

private:
    bool ConvertTrueColor(HBITMAP hBitmap);

    std::vector<uint8_t> m_rows; // the converted rows, top-down, unpadded
    DibImage m_image;
    PixelView m_view;
    bool m_bView = false;
};
