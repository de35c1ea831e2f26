#pragma once
// The page's picture: a 32-bit top-down DIB section that the layouts paint pixel by pixel,
// so that every colour reaches the screen exactly as the reader expects it.

#include <windows.h>

#include <cstdint>
#include <vector>

// A picture held as 0x00RRGGBB values, top row first.
struct Picture
{
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
};

uint32_t PixelOf(COLORREF colour);

class PageCanvas
{
public:
    PageCanvas() = default;
    ~PageCanvas();
    PageCanvas(const PageCanvas&) = delete;
    PageCanvas& operator=(const PageCanvas&) = delete;

    // Makes a canvas of the size, keeping none of the old picture. False when GDI refuses.
    bool Resize(int width, int height);
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    HDC Dc() const { return m_hDC; }

    void Fill(const RECT& rc, COLORREF colour); // right and bottom inclusive, clipped
    void Put(int x, int y, uint32_t pixel);     // ignored outside the canvas
    uint32_t Get(int x, int y) const;           // 0 outside the canvas
    void Blit(const Picture& picture, int left, int top);

private:
    void Release();

    HDC m_hDC = nullptr;            // owned memory DC holding m_hBitmap
    HBITMAP m_hBitmap = nullptr;    // owned DIB section
    HGDIOBJ m_hOldBitmap = nullptr; // not owned: the DC's original bitmap, put back before deleting
    uint32_t* m_bits = nullptr;     // not owned: the DIB section's pixels
    int m_width = 0;
    int m_height = 0;
};
