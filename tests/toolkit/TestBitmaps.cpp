#include "tests/toolkit/TestBitmaps.h"

#include "toolkit/GdiHandles.h"

#include <cstdint>

namespace {

HBITMAP MakeSection(int nWidth, int nHeight, int nBpp, const std::vector<COLORREF>& palette, void** ppBits)
{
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

} // namespace

HBITMAP MakeBitmap24(int nWidth, int nHeight, const PixelFn& color)
{
    void* pBits = nullptr;
    HBITMAP hBitmap = MakeSection(nWidth, nHeight, 24, {}, &pBits);
    int nStride = (nWidth * 3 + 3) & ~3;
    for (int y = 0; y < nHeight; y++) {
        uint8_t* pRow = static_cast<uint8_t*>(pBits) + (nHeight - 1 - y) * nStride;
        for (int x = 0; x < nWidth; x++) {
            COLORREF cr = color(x, y);
            pRow[3 * x] = GetBValue(cr);
            pRow[3 * x + 1] = GetGValue(cr);
            pRow[3 * x + 2] = GetRValue(cr);
        }
    }
    GdiFlush();
    return hBitmap;
}

HBITMAP MakeBitmap8(int nWidth, int nHeight, const std::vector<COLORREF>& palette,
                    const std::function<int(int x, int y)>& index)
{
    void* pBits = nullptr;
    HBITMAP hBitmap = MakeSection(nWidth, nHeight, 8, palette, &pBits);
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
