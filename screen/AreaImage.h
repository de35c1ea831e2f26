#pragma once
// An area of the game capture held in memory, addressed in game-window coordinates, for
// the readers that look at many small parts of one area: colour counts, template matches
// and frames cost no window-system call once the area is cut. Matches use the toolkit's
// searches on the area's pixels.

#include <windows.h>

#include <map>

#include "toolkit/DibImage.h"
#include "toolkit/PixelView.h"
#include "toolkit/WindowSearch.h"

class AreaImage
{
public:
    AreaImage() = default;
    AreaImage(const AreaImage&) = delete;
    AreaImage& operator=(const AreaImage&) = delete;

    // Cuts the area (inclusive) out of g_hGameCapture; false when that fails. An image that
    // grabs areas of one size again and again keeps its pixel block.
    bool Grab(HWND hWnd, const RECT& rcArea);

    // Whether the pixel at (x, y), inside the area, matches the colour.
    bool Matches(int x, int y, COLORREF cr, int nTolerance) const;
    // Pixels of the inclusive rectangle, clipped to the area, that match the colour.
    int CountColor(const RECT& rc, COLORREF cr, int nTolerance) const;
    // The first match in reading order whose pixels all lie in the rectangle (clipped to
    // the area); its centre is the top-left corner plus half the template's size.
    bool FindTemplate(const DibImage& needle, const RECT& rc, int nTolerance, POINT& ptCentre) const;
    // FindTemplate over the whole area for a template resource, each search of the same
    // template going on from where its last one matched. That finds what a search from the
    // top would, as long as the image changes only by frames and green matches no pixel of
    // the template: a frame then only ever spoils matches.
    bool FindNextTemplate(WORD nId, int nTolerance, POINT& ptCentre);
    // The one-pixel outline of the rectangle in pure green, as the toolkit's frames draw it.
    void DrawFrame(const RECT& rc);

private:
    // The area copied straight from the rows of a capture held as a section; false when the
    // capture is not one or the area does not lie wholly inside it.
    bool CopyFromCapture(HWND hWnd, const RECT& rcArea);
    // The view of an inclusive rectangle that lies inside the area.
    PixelView View(int x1, int y1, int x2, int y2) const;
    // The first match within the rectangle (inside the area); game-window centre.
    bool Find(const DibImage& needle, const RECT& rc, int nTolerance, POINT& ptCentre) const;

    DibImage m_image;
    PixelView m_view;
    RECT m_rcArea = {};
    std::map<WORD, POINT> m_searchFrom; // by template: top-left where its next search starts
};
