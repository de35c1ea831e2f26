/*
 * Collects every face-marker match in an area image by searching it again and again at tolerance
 * 50, then puts the tolerance back to 0 for the matchers that run after it.
 */
#include "tests/screen/MarkerReference.h"

#include "toolkit/Capture.h"
#include "toolkit/GdiHandles.h"
#include "toolkit/Globals.h"
#include "toolkit/WindowSearch.h"

std::vector<RECT> SearchedFromTheTop(HBITMAP hArea, int dx, int dy)
{
    ScopedBitmap area(hArea);
    std::vector<RECT> markers;
    g_nMatchTolerance = 50;
    POINT p;
    while (FindResourceInBitmap(area, 219, &p)) {
        markers.push_back(RECT{p.x - 2 + dx, p.y - 2 + dy, p.x + 2 + dx, p.y + 2 + dy});
        // Each search starts again from the top-left, so without this frame it would report the
        // same point again and the loop would not end.
        DrawFrameOnBitmap(area, p.x - 2, p.y - 2, p.x + 2, p.y + 2);
    }
    g_nMatchTolerance = 0;
    return markers;
}
