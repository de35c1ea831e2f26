/*
 * Owns a memory DC with a 32-bit top-down DIB section selected into it, and writes pixels straight
 * into the section's buffer. Resize builds both GDI objects and Release tears them down. Fill,
 * Put, Get and Blit index the buffer as y * width + x and clip against the stored size. On a
 * canvas that was never sized, writes do nothing and Get returns 0.
 */
#include "testbed/PageCanvas.h"

#include <algorithm>

// COLORREF keeps red in its low byte, while a 32-bit BI_RGB pixel keeps blue there, so the
// channels are swapped into 0x00RRGGBB; RGB(255, 150, 0) becomes 0x00FF9600.
uint32_t PixelOf(COLORREF colour)
{
    return (GetRValue(colour) << 16) | (GetGValue(colour) << 8) | GetBValue(colour);
}

PageCanvas::~PageCanvas()
{
    Release();
}

void PageCanvas::Release()
{
    if (m_hDC) {
        // The original bitmap goes back into the DC before it is deleted, so the DIB section is no
        // longer selected when DeleteObject frees it.
        SelectObject(m_hDC, m_hOldBitmap);
        DeleteDC(m_hDC);
    }
    if (m_hBitmap)
        DeleteObject(m_hBitmap);
    m_hDC = nullptr;
    m_hBitmap = nullptr;
    m_bits = nullptr;
    m_width = m_height = 0;
}

bool PageCanvas::Resize(int width, int height)
{
    // Releasing first means a failed Resize leaves an empty canvas rather than the old picture.
    Release();
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    // With a negative height, row 0 is the top row, so row y starts at m_bits + y * width, the
    // same order as Picture.
    info.bmiHeader.biHeight = -height; // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    // 32-bit rows need no padding to a DWORD boundary, so the stride is exactly width pixels.
    m_hBitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    m_hDC = CreateCompatibleDC(nullptr);
    // If only one of the two objects was made, Release frees it and zeroes the size, so later
    // calls see an empty canvas.
    if (!m_hBitmap || !m_hDC) {
        Release();
        return false;
    }
    m_hOldBitmap = SelectObject(m_hDC, m_hBitmap);
    m_bits = static_cast<uint32_t*>(bits);
    m_width = width;
    m_height = height;
    return true;
}

void PageCanvas::Fill(const RECT& rc, COLORREF colour)
{
    // Edges are inclusive and clamped to the canvas; on an 8-wide canvas, {-5, 0, 10, 3} fills
    // columns 0..7 of rows 0..3.
    int left = std::max<int>(rc.left, 0), right = std::min<int>(rc.right, m_width - 1);
    int top = std::max<int>(rc.top, 0), bottom = std::min<int>(rc.bottom, m_height - 1);
    if (left > right)
        return;
    uint32_t pixel = PixelOf(colour);
    for (int y = top; y <= bottom; ++y)
        std::fill(m_bits + y * m_width + left, m_bits + y * m_width + right + 1, pixel);
}

void PageCanvas::Put(int x, int y, uint32_t pixel)
{
    if (x >= 0 && y >= 0 && x < m_width && y < m_height)
        m_bits[y * m_width + x] = pixel;
}

uint32_t PageCanvas::Get(int x, int y) const
{
    return x >= 0 && y >= 0 && x < m_width && y < m_height ? m_bits[y * m_width + x] : 0;
}

void PageCanvas::Blit(const Picture& picture, int left, int top)
{
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x)
            Put(left + x, top + y, picture.pixels[y * picture.width + x]);
    }
}
