/*
 * Cuts an area of the game capture into a 24-bit image and then answers colour counts, template
 * searches and frame drawing on it in game-window coordinates. It copies rows straight from the
 * capture section when it can and falls back to GrabArea otherwise. Grab must come first: it
 * resets the area and the per-template search starts that FindNextTemplate keeps, and View turns
 * game-window coordinates into offsets within m_view.
 */
#include "screen/AreaImage.h"

#include <algorithm>
#include <cstring>

#include "toolkit/Capture.h"
#include "toolkit/GdiHandles.h"
#include "toolkit/Globals.h"
#include "toolkit/PixelSearch.h"

namespace {

RECT Clip(const RECT& rc, const RECT& rcArea)
{
    return RECT{std::max(rc.left, rcArea.left), std::max(rc.top, rcArea.top),
                std::min(rc.right, rcArea.right), std::min(rc.bottom, rcArea.bottom)};
}

// Rectangles are inclusive, so left == right is one pixel wide; only a crossed one is empty.
bool IsEmpty(const RECT& rc)
{
    return rc.left > rc.right || rc.top > rc.bottom;
}

} // namespace

bool AreaImage::Grab(HWND hWnd, const RECT& rcArea)
{
    m_searchFrom.clear();
    // This crossed area stays if the grab fails, so later clips come out empty and CountColor
    // gives 0.
    m_rcArea = RECT{0, 0, -1, -1};
    if (!CopyFromCapture(hWnd, rcArea)) {
        ScopedBitmap area;
        if (!GrabArea(hWnd, rcArea.left, rcArea.top, rcArea.right, rcArea.bottom, area.Out(), false) ||
            !m_image.CreateFromHBITMAP(area))
            return false;
    }
    if (!ViewImage(m_image, &m_view))
        return false;
    m_rcArea = rcArea;
    return true;
}

bool AreaImage::CopyFromCapture(HWND hWnd, const RECT& rcArea)
{
    PixelView capture;
    if (hWnd == GetDesktopWindow() || !ViewDibSection(g_hGameCapture, &capture) ||
        !capture.Contains(rcArea.left, rcArea.top, rcArea.right, rcArea.bottom))
        return false;
    // With inclusive bounds, an area from x 10 to 19 is 10 pixels wide.
    const int w = rcArea.right - rcArea.left + 1, h = rcArea.bottom - rcArea.top + 1;
    // The image keeps its block while the area keeps its size.
    if ((int(m_image.GetWidth()) != w || int(m_image.GetHeight()) != h || m_image.GetBpp() != 24 ||
         m_image.IsIndexed()) &&
        !m_image.Create(w, h, 24, DIB_TYPE_NONE))
        return false;
    // The image's rows run bottom-up, so the area's top row goes to the image's last row; each
    // pixel is 3 bytes.
    for (int y = 0; y < h; y++)
        std::memcpy(m_image.GetBits(h - 1 - y), capture.Row(rcArea.top + y) + 3 * rcArea.left, 3 * size_t(w));
    return true;
}

PixelView AreaImage::View(int x1, int y1, int x2, int y2) const
{
    return m_view.Area(x1 - m_rcArea.left, y1 - m_rcArea.top, x2 - m_rcArea.left, y2 - m_rcArea.top);
}

bool AreaImage::Matches(int x, int y, COLORREF cr, int nTolerance) const
{
    return CountColorInView(View(x, y, x, y), cr, nTolerance) != 0;
}

int AreaImage::CountColor(const RECT& rc, COLORREF cr, int nTolerance) const
{
    const RECT clip = Clip(rc, m_rcArea);
    return IsEmpty(clip)
               ? 0
               : CountColorInView(View(clip.left, clip.top, clip.right, clip.bottom), cr, nTolerance);
}

bool AreaImage::Find(const DibImage& needle, const RECT& rc, int nTolerance, POINT& ptCentre) const
{
    if (IsEmpty(rc))
        return false;
    // The toolkit search reads its tolerance from this global, so it is set only for this one call
    // and then reset.
    g_nMatchTolerance = nTolerance;
    POINT p;
    const bool bFound = FindImageInView(View(rc.left, rc.top, rc.right, rc.bottom), needle, &p, 0);
    g_nMatchTolerance = 0;
    // The found point is relative to the view; adding the rectangle's corner turns it into
    // game-window coordinates.
    if (bFound)
        ptCentre = POINT{rc.left + p.x, rc.top + p.y};
    return bFound;
}

bool AreaImage::FindTemplate(const DibImage& needle, const RECT& rc, int nTolerance, POINT& ptCentre) const
{
    return Find(needle, Clip(rc, m_rcArea), nTolerance, ptCentre);
}

bool AreaImage::FindNextTemplate(WORD nId, int nTolerance, POINT& ptCentre)
{
    const DibImage& needle = TemplateImage(nId);
    const int w = needle.GetWidth(), h = needle.GetHeight();
    // emplace keeps an existing start, so only a template's first search after Grab begins at the
    // area's top-left corner.
    POINT& from = m_searchFrom.emplace(nId, POINT{m_rcArea.left, m_rcArea.top}).first->second;
    // The rest of the row where the last match stood, then the rows below it.
    const RECT rcRow = {from.x, from.y, m_rcArea.right, std::min(from.y + h - 1, m_rcArea.bottom)};
    const RECT rcBelow = {m_rcArea.left, from.y + 1, m_rcArea.right, m_rcArea.bottom};
    if (Find(needle, rcRow, nTolerance, ptCentre) || Find(needle, rcBelow, nTolerance, ptCentre)) {
        // The match itself is tried again next time: a frame drawn now will have spoilt it.
        from = POINT{ptCentre.x - w / 2, ptCentre.y - h / 2};
        return true;
    }
    // With the start past the bottom, later searches of this template find nothing until Grab
    // clears the starts.
    from = POINT{m_rcArea.left, m_rcArea.bottom + 1};
    return false;
}

void AreaImage::DrawFrame(const RECT& rc)
{
    for (int y = rc.top; y <= rc.bottom; y++)
        for (int x = rc.left; x <= rc.right; x++) {
            bool bEdge = y == rc.top || y == rc.bottom || x == rc.left || x == rc.right;
            if (!bEdge || x < m_rcArea.left || x > m_rcArea.right || y < m_rcArea.top || y > m_rcArea.bottom)
                continue;
            // The rows are bottom-up here too, and the bytes run blue, green, red, so this writes
            // pure green.
            uint8_t* p = m_image.GetBits(m_rcArea.bottom - y) + 3 * (x - m_rcArea.left);
            p[0] = 0;
            p[1] = 255;
            p[2] = 0;
        }
}
