/*
 * Turns a bitmap, given by handle or by resource number, into a Pixels array: GDI hands back its
 * bits as 32-bit rows, top row first, and the top byte of each pixel is cleared. LoadPicture
 * borrows the screen DC that the read needs.
 */
#include "tests/ui/Pictures.h"

#include "framework/Gdi.h"

Pixels ReadBitmap(HDC hDC, HBITMAP hBitmap, int w, int h)
{
    BITMAPINFO bi = {};
    // The negative height asks for top-down rows, the order Pixels keeps.
    bi.bmiHeader = {sizeof(BITMAPINFOHEADER), w, -h, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    Pixels pixels{w, h, std::vector<uint32_t>(static_cast<size_t>(w) * h)};
    ::GetDIBits(hDC, hBitmap, 0, h, pixels.px.data(), &bi, DIB_RGB_COLORS);
    for (uint32_t& p : pixels.px)
        p &= 0xFFFFFF;
    return pixels;
}

Pixels LoadPicture(UINT nID)
{
    CBitmap bitmap;
    bitmap.LoadBitmap(nID);
    BITMAP info = {};
    bitmap.GetBitmap(&info);
    CDC screen(::GetDC(nullptr));
    Pixels pixels = ReadBitmap(screen, bitmap, info.bmWidth, info.bmHeight);
    ::ReleaseDC(nullptr, screen);
    return pixels;
}
