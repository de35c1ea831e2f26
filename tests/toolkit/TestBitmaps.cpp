/*
 * Builds small test bitmaps pixel by pixel from a colour function, in 24-bit or 8-bit palette
 * form, stored bottom-up or top-down. It also copies a bitmap into a screen-compatible one and
 * reads pixels back. Every builder calls MakeSection to get a DIB section and its bit pointer,
 * then writes the rows directly. Callers always pass top-down coordinates, and the row order is
 * mapped in one place. PixelOf and PixelsAre read through a memory DC, so they accept any bitmap
 * these functions return.
 */
#include "tests/toolkit/TestBitmaps.h"

#include "toolkit/GdiHandles.h"

#include <cstdint>

namespace {

HBITMAP MakeSection(int nWidth, int nHeight, int nBpp, const std::vector<COLORREF>& palette, void** ppBits)
{
    // Room for the header plus 256 palette entries, the most an 8-bit DIB can use. The buffer is
    // zeroed, so unset fields stay 0.
    std::vector<uint8_t> info(sizeof(BITMAPINFOHEADER) + 256 * sizeof(RGBQUAD));
    auto* pInfo = reinterpret_cast<BITMAPINFO*>(info.data());
    pInfo->bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    pInfo->bmiHeader.biWidth = nWidth;
    pInfo->bmiHeader.biHeight = nHeight;
    pInfo->bmiHeader.biPlanes = 1;
    pInfo->bmiHeader.biBitCount = static_cast<WORD>(nBpp);
    pInfo->bmiHeader.biCompression = BI_RGB;
    pInfo->bmiHeader.biClrUsed = static_cast<DWORD>(palette.size());
    for (size_t i = 0; i < palette.size(); i++)
        pInfo->bmiColors[i] = {GetBValue(palette[i]), GetGValue(palette[i]), GetRValue(palette[i]), 0};
    return CreateDIBSection(nullptr, pInfo, DIB_RGB_COLORS, ppBits, nullptr, 0);
}

void FillRows24(void* pBits, int nWidth, int nHeight, bool bBottomUp, const PixelFn& color)
{
    // DIB rows are padded to a multiple of 4 bytes: a width of 6 gives 18 bytes, which rounds up
    // to 20.
    int nStride = (nWidth * 3 + 3) & ~3;
    for (int y = 0; y < nHeight; y++) {
        // A bottom-up DIB keeps the top row last, so caller row y is stored at nHeight - 1 - y.
        uint8_t* pRow = static_cast<uint8_t*>(pBits) + (bBottomUp ? nHeight - 1 - y : y) * nStride;
        for (int x = 0; x < nWidth; x++) {
            COLORREF cr = color(x, y);
            pRow[3 * x] = GetBValue(cr);
            pRow[3 * x + 1] = GetGValue(cr);
            pRow[3 * x + 2] = GetRValue(cr);
        }
    }
    // Completes any batched GDI work, as direct access to a section's bits requires.
    GdiFlush();
}

} // namespace

HBITMAP MakeBitmap24(int nWidth, int nHeight, const PixelFn& color)
{
    void* pBits = nullptr;
    HBITMAP hBitmap = MakeSection(nWidth, nHeight, 24, {}, &pBits);
    FillRows24(pBits, nWidth, nHeight, true, color);
    return hBitmap;
}

HBITMAP MakeTopDownBitmap24(int nWidth, int nHeight, const PixelFn& color)
{
    void* pBits = nullptr;
    // A negative height makes the section top-down, so rows are filled in their natural order.
    HBITMAP hBitmap = MakeSection(nWidth, -nHeight, 24, {}, &pBits);
    FillRows24(pBits, nWidth, nHeight, false, color);
    return hBitmap;
}

// Blits the section into a device-dependent bitmap through two memory DCs. Tests can then cover
// bitmaps that are not sections.
HBITMAP MakeScreenBitmap(HBITMAP hBitmap)
{
    BITMAP bm = {};
    GetObject(hBitmap, sizeof(bm), &bm);
    WindowDC screen(nullptr);
    HBITMAP hCopy = CreateCompatibleBitmap(screen, bm.bmWidth, bm.bmHeight);
    MemoryDC source(screen), target(screen);
    SelectedObject selectedSource(source, hBitmap), selectedTarget(target, hCopy);
    BitBlt(target, 0, 0, bm.bmWidth, bm.bmHeight, source, 0, 0, SRCCOPY);
    return hCopy;
}

HBITMAP MakeBitmap8(int nWidth, int nHeight, const std::vector<COLORREF>& palette,
                    const std::function<int(int x, int y)>& index)
{
    void* pBits = nullptr;
    HBITMAP hBitmap = MakeSection(nWidth, nHeight, 8, palette, &pBits);
    // One byte per pixel, padded to 4: a width of 30 gives a stride of 32.
    int nStride = (nWidth + 3) & ~3;
    for (int y = 0; y < nHeight; y++)
        for (int x = 0; x < nWidth; x++)
            static_cast<uint8_t*>(pBits)[(nHeight - 1 - y) * nStride + x] = static_cast<uint8_t>(index(x, y));
    GdiFlush();
    return hBitmap;
}

COLORREF PixelOf(HBITMAP hBitmap, int x, int y)
{
    MemoryDC memory;
    SelectedObject bitmap(memory, hBitmap);
    return GetPixel(memory, x, y);
}

// Compares in top-down coordinates and stops at the first mismatch. Points outside the bitmap read
// back CLR_INVALID, so they never match.
bool PixelsAre(HBITMAP hBitmap, int nWidth, int nHeight, const PixelFn& color)
{
    MemoryDC memory;
    SelectedObject bitmap(memory, hBitmap);
    for (int y = 0; y < nHeight; y++)
        for (int x = 0; x < nWidth; x++)
            if (GetPixel(memory, x, y) != color(x, y))
                return false;
    return true;
}
