/*
 * Paints test captures straight into g_hGameCapture. MakeBlankCapture replaces that bitmap.
 * ReadPixel and each painter select it into a fresh memory DC for the one call. TakeCapture hands
 * it to the caller and clears the global, so painting belongs between those two calls.
 */
#include "tests/screen/PaintedCapture.h"

#include "toolkit/Capture.h"
#include "toolkit/GdiHandles.h"
#include "toolkit/Globals.h"

namespace {

void Blit(HBITMAP hArt, SIZE size, int x, int y)
{
    MemoryDC source, target;
    SelectedObject sourceBitmap(source, hArt);
    SelectedObject targetBitmap(target, g_hGameCapture);
    BitBlt(target, x, y, size.cx, size.cy, source, 0, 0, SRCCOPY);
}

} // namespace

void MakeBlankCapture(int nWidth, int nHeight, COLORREF crBack)
{
    DeleteObject(g_hGameCapture);
    WindowDC screen(nullptr);
    g_hGameCapture = CreateCompatibleBitmap(screen, nWidth, nHeight);
    PaintPatch(0, 0, nWidth - 1, nHeight - 1, crBack);
}

HBITMAP TakeCapture()
{
    HBITMAP hCapture = g_hGameCapture;
    g_hGameCapture = nullptr;
    return hCapture;
}

COLORREF ReadPixel(int x, int y)
{
    MemoryDC target;
    SelectedObject targetBitmap(target, g_hGameCapture);
    return GetPixel(target, x, y);
}

void PaintTemplate(WORD nId, int x, int y)
{
    ScopedBitmap art(LoadBitmapResource(nId));
    Blit(art, GetBitmapSize(art), x, y);
}

void PaintTemplateCentred(WORD nId, POINT p)
{
    ScopedBitmap art(LoadBitmapResource(nId));
    SIZE size = GetBitmapSize(art);
    // Integer halving: a 31 x 23 template centred at (100, 100) gets its top-left at (85, 89).
    Blit(art, size, p.x - size.cx / 2, p.y - size.cy / 2);
}

void PaintPatch(int x1, int y1, int x2, int y2, COLORREF cr)
{
    MemoryDC target;
    SelectedObject targetBitmap(target, g_hGameCapture);
    GdiObject<HBRUSH> brush(CreateSolidBrush(cr));
    // FillRect leaves out the right and bottom edges, hence the +1; equal corners fill exactly one
    // pixel.
    RECT rc = {x1, y1, x2 + 1, y2 + 1};
    FillRect(target, &rc, brush);
}

void PaintTableMarker(WORD nId, POINT p, int nOrange)
{
    PaintTemplateCentred(nId, p);
    PaintPatch(p.x + 40, p.y - 5, p.x + 130, p.y + 5, RGB(33, 33, 33));
    // The orange columns run from 21 to 20 + nOrange right of the centre, on the rows 14 below and
    // 20 above it.
    for (int i = 0; i < nOrange; ++i) {
        PaintPatch(p.x + 21 + i, p.y + 14, p.x + 21 + i, p.y + 14, RGB(255, 150, 0));
        PaintPatch(p.x + 21 + i, p.y - 20, p.x + 21 + i, p.y - 20, RGB(255, 150, 0));
    }
}
