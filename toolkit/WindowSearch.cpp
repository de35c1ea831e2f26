/*
 * Finds templates and colours in an area of a window. When the area lies inside a 24-bit game
 * capture section, its bits are read in place; otherwise the area is grabbed into a new bitmap.
 * Both paths give an area-relative result, which FindInArea shifts into window coordinates before
 * drawing the optional debug frames. Template resources are converted once into a static map that
 * lasts for the run, while bitmaps passed in are converted on each call.
 */
#include "toolkit/WindowSearch.h"

#include "toolkit/Capture.h"
#include "toolkit/DibImage.h"
#include "toolkit/GdiHandles.h"
#include "toolkit/Globals.h"
#include "toolkit/PixelSearch.h"
#include "toolkit/PixelView.h"

#include <map>
#include <memory>

namespace {

// An area of the game window that lies wholly inside a capture held as a 24-bit section is
// read in place; any other area goes through GrabArea.
bool ViewCaptureArea(HWND hWnd, int x1, int y1, int x2, int y2, PixelView* pView)
{
    PixelView capture;
    // The desktop is never read from the game capture; a failed view or a rectangle reaching
    // outside the capture sends the caller to GrabArea.
    if (hWnd == GetDesktopWindow() || !ViewDibSection(g_hGameCapture, &capture) ||
        !capture.Contains(x1, y1, x2, y2))
        return false;
    *pView = capture.Area(x1, y1, x2, y2);
    return true;
}

// A percent of 0 is the exact search.
bool FindInArea(HWND hWnd, const DibImage& needle, POINT* pPoint, int x1, int y1, int x2, int y2,
                bool bDrawFound, bool bDrawArea, int nPercent)
{
    bool bFound;
    PixelView view;
    if (ViewCaptureArea(hWnd, x1, y1, x2, y2, &view)) {
        bFound = FindImageInView(view, needle, pPoint, nPercent);
    } else {
        ScopedBitmap area;
        GrabArea(hWnd, x1, y1, x2, y2, area.Out(), false);
        bFound = FindImageInBitmap(area, needle, pPoint, nPercent);
    }
    if (bFound) {
        // The searches give the centre relative to the area; a centre of (10, 4) in an area from
        // (100, 50) becomes (110, 54).
        pPoint->x += x1;
        pPoint->y += y1;
    }
    if (bDrawFound || bDrawArea) {
        WindowDC window(hWnd, WindowDC::Whole);
        if (bDrawArea)
            DrawFrame(window, x1, y1, x2, y2, g_hPenGreen);
        if (bFound && bDrawFound) {
            // Half sizes come from integer division: a 9-pixel-wide needle gives cx 4 and a frame
            // from x - 4 to x + 4, nine pixels inclusive.
            int cx = needle.GetWidth() / 2, cy = needle.GetHeight() / 2;
            DrawFrame(window, pPoint->x - cx, pPoint->y - cy, pPoint->x + cx, pPoint->y + cy, g_hPenRed);
        }
    }
    return bFound;
}

bool FindBitmapInArea(HWND hWnd, HBITMAP hNeedle, POINT* pPoint, int x1, int y1, int x2, int y2,
                      bool bDrawFound, bool bDrawArea, int nPercent)
{
    DibImage needle;
    // The needle is converted again on every call; only resource templates are cached.
    needle.CreateFromHBITMAP(hNeedle);
    return FindInArea(hWnd, needle, pPoint, x1, y1, x2, y2, bDrawFound, bDrawArea, nPercent);
}

} // namespace

// A template is a constant resource, so each is converted once and kept for the run; a
// missing one stays an empty image, with which every search fails.
const DibImage& TemplateImage(WORD nId)
{
    static std::map<WORD, std::unique_ptr<DibImage>> templates;
    // operator[] inserts a null pointer for an unseen id, so the first lookup builds the image;
    // the unique_ptr keeps its address stable while the map grows.
    std::unique_ptr<DibImage>& pTemplate = templates[nId];
    if (!pTemplate) {
        pTemplate = std::make_unique<DibImage>();
        // The loaded bitmap is freed when this scope ends; only the converted image is kept.
        ScopedBitmap bitmap(LoadBitmapResource(nId));
        pTemplate->CreateFromHBITMAP(bitmap);
    }
    return *pTemplate;
}

bool FindBitmapInWindowFuzzy(HWND hWnd, HBITMAP hNeedle, POINT* pPoint, int x1, int y1, int x2, int y2,
                             bool bDrawFound, bool bDrawArea, int nPercent)
{
    return FindBitmapInArea(hWnd, hNeedle, pPoint, x1, y1, x2, y2, bDrawFound, bDrawArea, nPercent);
}

bool FindBitmapInWindow(HWND hWnd, HBITMAP hNeedle, POINT* pPoint, int x1, int y1, int x2, int y2,
                        bool bDrawFound, bool bDrawArea)
{
    return FindBitmapInArea(hWnd, hNeedle, pPoint, x1, y1, x2, y2, bDrawFound, bDrawArea, 0);
}

bool FindResourceInWindowFuzzy(HWND hWnd, WORD nId, POINT* pPoint, int x1, int y1, int x2, int y2,
                               bool bDrawFound, bool bDrawArea, int nPercent)
{
    return FindInArea(hWnd, TemplateImage(nId), pPoint, x1, y1, x2, y2, bDrawFound, bDrawArea, nPercent);
}

bool FindResourceInWindow(HWND hWnd, WORD nId, POINT* pPoint, int x1, int y1, int x2, int y2, bool bDrawFound,
                          bool bDrawArea)
{
    return FindInArea(hWnd, TemplateImage(nId), pPoint, x1, y1, x2, y2, bDrawFound, bDrawArea, 0);
}

bool FindResourceInBitmap(HBITMAP hHaystack, WORD nId, POINT* pPoint)
{
    return FindImageInBitmap(hHaystack, TemplateImage(nId), pPoint, 0);
}

int CountColorInArea(HWND hWnd, COLORREF cr, int x1, int y1, int x2, int y2, int nTolerance)
{
    PixelView view;
    if (ViewCaptureArea(hWnd, x1, y1, x2, y2, &view))
        return CountColorInView(view, cr, nTolerance);
    ScopedBitmap area;
    GrabArea(hWnd, x1, y1, x2, y2, area.Out(), false);
    return CountColor(area, cr, nTolerance);
}
