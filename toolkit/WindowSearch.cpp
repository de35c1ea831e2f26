#include "toolkit/WindowSearch.h"

#include "toolkit/Capture.h"
#include "toolkit/GdiHandles.h"
#include "toolkit/Globals.h"
#include "toolkit/PixelSearch.h"

namespace {

// search(area, pPoint) runs one of the bitmap searches on the area.
template <class Search>
bool FindInArea(HWND hWnd, HBITMAP hNeedle, POINT* pPoint, int x1, int y1, int x2, int y2, bool bDrawFound,
                bool bDrawArea, Search search)
{
    bool bFound;
    {
        ScopedBitmap area;
        GrabArea(hWnd, x1, y1, x2, y2, area.Out(), false);
        bFound = search(area.Get(), pPoint);
    }
    if (bFound) {
        pPoint->x += x1;
        pPoint->y += y1;
    }
    if (bDrawFound || bDrawArea) {
        WindowDC window(hWnd, WindowDC::Whole);
        if (bDrawArea)
            DrawFrame(window, x1, y1, x2, y2, g_hPenGreen);
        if (bFound && bDrawFound) {
            SIZE size = GetBitmapSize(hNeedle);
            int cx = size.cx / 2, cy = size.cy / 2;
            DrawFrame(window, pPoint->x - cx, pPoint->y - cy, pPoint->x + cx, pPoint->y + cy, g_hPenRed);
        }
    }
    return bFound;
}

} // namespace

bool FindBitmapInWindowFuzzy(HWND hWnd, HBITMAP hNeedle, POINT* pPoint, int x1, int y1, int x2, int y2,
                             bool bDrawFound, bool bDrawArea, int nPercent)
{
    return FindInArea(
        hWnd, hNeedle, pPoint, x1, y1, x2, y2, bDrawFound, bDrawArea,
        [&](HBITMAP hArea, POINT* pFound) { return FindBitmapFuzzy(hArea, hNeedle, pFound, nPercent); });
}

bool FindBitmapInWindow(HWND hWnd, HBITMAP hNeedle, POINT* pPoint, int x1, int y1, int x2, int y2,
                        bool bDrawFound, bool bDrawArea)
{
    return FindInArea(hWnd, hNeedle, pPoint, x1, y1, x2, y2, bDrawFound, bDrawArea,
                      [&](HBITMAP hArea, POINT* pFound) { return FindBitmap(hArea, hNeedle, pFound); });
}

bool FindResourceInWindowFuzzy(HWND hWnd, WORD nId, POINT* pPoint, int x1, int y1, int x2, int y2,
                               bool bDrawFound, bool bDrawArea, int nPercent)
{
    ScopedBitmap needle(LoadBitmapResource(nId));
    return FindBitmapInWindowFuzzy(hWnd, needle, pPoint, x1, y1, x2, y2, bDrawFound, bDrawArea, nPercent);
}

bool FindResourceInWindow(HWND hWnd, WORD nId, POINT* pPoint, int x1, int y1, int x2, int y2, bool bDrawFound,
                          bool bDrawArea)
{
    ScopedBitmap needle(LoadBitmapResource(nId));
    return FindBitmapInWindow(hWnd, needle, pPoint, x1, y1, x2, y2, bDrawFound, bDrawArea);
}

bool FindResourceInBitmap(HBITMAP hHaystack, WORD nId, POINT* pPoint)
{
    ScopedBitmap needle(LoadBitmapResource(nId));
    return FindBitmapInBitmap(hHaystack, needle, pPoint);
}

int CountColorInArea(HWND hWnd, COLORREF cr, int x1, int y1, int x2, int y2, int nTolerance)
{
    ScopedBitmap area;
    GrabArea(hWnd, x1, y1, x2, y2, area.Out(), false);
    return CountColor(area, cr, nTolerance);
}
