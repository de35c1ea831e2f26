#include "app/DialogPlacement.h"

#include <algorithm>

namespace {

LONG Clamp(LONG nValue, LONG nLow, LONG nHigh)
{
    return std::max(nLow, std::min(nValue, nHigh));
}

// How many pixels of the areas a window of the size covers with its corner at pt.
long long Covered(POINT pt, SIZE size, const std::vector<RECT>& areas)
{
    const RECT rc = {pt.x, pt.y, pt.x + size.cx, pt.y + size.cy};
    long long nCovered = 0;
    for (const RECT& rcArea : areas) {
        RECT rcOverlap;
        if (IntersectRect(&rcOverlap, &rc, &rcArea))
            nCovered +=
                static_cast<long long>(rcOverlap.right - rcOverlap.left) * (rcOverlap.bottom - rcOverlap.top);
    }
    return nCovered;
}

} // namespace

POINT PlaceBeside(const RECT& rcNow, const RECT& rcGame, const std::vector<RECT>& areas, const RECT& rcWork)
{
    const SIZE size = {rcNow.right - rcNow.left, rcNow.bottom - rcNow.top};
    POINT ptBest = {rcNow.left, rcNow.top};
    long long nLeast = Covered(ptBest, size, areas);
    if (nLeast == 0)
        return ptBest;
    // The other coordinate stays, moved inside the work area.
    const LONG x = Clamp(rcNow.left, rcWork.left, rcWork.right - size.cx);
    const LONG y = Clamp(rcNow.top, rcWork.top, rcWork.bottom - size.cy);
    const POINT ptSides[] = {
        {rcGame.right, y},
        {rcGame.left - size.cx, y},
        {x, rcGame.bottom},
        {x, rcGame.top - size.cy},
    };
    for (const POINT& pt : ptSides) {
        if (pt.x >= rcWork.left && pt.x + size.cx <= rcWork.right && pt.y >= rcWork.top &&
            pt.y + size.cy <= rcWork.bottom)
            return pt;
    }

    // No side has room: each side as near as the work area allows, and its four corners.
    const LONG nRight = rcWork.right - size.cx, nBottom = rcWork.bottom - size.cy;
    const POINT ptPlaces[] = {
        {Clamp(ptSides[0].x, rcWork.left, nRight), y},
        {Clamp(ptSides[1].x, rcWork.left, nRight), y},
        {x, Clamp(ptSides[2].y, rcWork.top, nBottom)},
        {x, Clamp(ptSides[3].y, rcWork.top, nBottom)},
        {rcWork.left, rcWork.top},
        {nRight, rcWork.top},
        {rcWork.left, nBottom},
        {nRight, nBottom},
    };
    for (const POINT& pt : ptPlaces) {
        const long long nCovered = Covered(pt, size, areas);
        if (nCovered < nLeast) {
            nLeast = nCovered;
            ptBest = pt;
        }
    }
    return ptBest;
}
