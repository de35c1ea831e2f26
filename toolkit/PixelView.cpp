#include "toolkit/PixelView.h"

#include "toolkit/Capture.h"
#include "toolkit/DibImage.h"

#include <cstring>
#include <vector>

bool ViewImage(const DibImage& image, PixelView* pView)
{
    if (image.IsIndexed() || !image.GetBits())
        return false;
    const int nHeight = static_cast<int>(image.GetHeight());
    *pView = {image.GetBits(nHeight - 1), -static_cast<ptrdiff_t>(image.GetEffWidth()),
              static_cast<int>(image.GetWidth()), nHeight};
    return true;
}

// The window system may report a section stored from the top down as positive in height, so
// the order of its rows is read off the pixels: the top row as the window system gives it is
// one of the first and the last stored rows. When those two are alike the order cannot be told
// this way, and the bitmap is left to the general path.
bool ViewDibSection(HBITMAP hBitmap, PixelView* pView)
{
    DIBSECTION section;
    if (!hBitmap || GetObject(hBitmap, sizeof(section), &section) != sizeof(section))
        return false;
    const BITMAP& bm = section.dsBm;
    if (!bm.bmBits || bm.bmBitsPixel != 24 || section.dsBmih.biCompression != BI_RGB || bm.bmWidth <= 0 ||
        bm.bmHeight <= 0)
        return false;
    GdiFlush();
    const auto* pFirst = static_cast<const uint8_t*>(bm.bmBits);
    const ptrdiff_t nRowBytes = bm.bmWidthBytes;
    const uint8_t* pLast = pFirst + (bm.bmHeight - 1) * nRowBytes;
    const size_t nPixelBytes = 3 * static_cast<size_t>(bm.bmWidth);

    bool bTopDown = false;
    if (bm.bmHeight > 1) {
        if (std::memcmp(pFirst, pLast, nPixelBytes) == 0)
            return false;
        BITMAPINFO info = TrueColorInfo(bm.bmWidth, bm.bmHeight, 24);
        std::vector<uint8_t> top(nRowBytes);
        if (GetDIBits(TrueColorDC(), hBitmap, bm.bmHeight - 1, 1, top.data(), &info, DIB_RGB_COLORS) != 1)
            return false;
        bTopDown = std::memcmp(top.data(), pFirst, nPixelBytes) == 0;
        if (!bTopDown && std::memcmp(top.data(), pLast, nPixelBytes) != 0)
            return false;
    }
    if (bTopDown)
        *pView = {pFirst, nRowBytes, bm.bmWidth, bm.bmHeight};
    else
        *pView = {pLast, -nRowBytes, bm.bmWidth, bm.bmHeight};
    return true;
}
