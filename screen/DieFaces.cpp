#include "screen/DieFaces.h"

#include <algorithm>
#include <cstdlib>

#include "screen/AreaImage.h"
#include "toolkit/DibImage.h"
#include "toolkit/Geometry.h"

namespace {

const WORD kFaceMarker = 219; // 5 x 5 of face colour
const int kFaceMarkerTolerance = 50;
// Marker centres closer than this belong to one face.
const float kMarkerLink = 11.0f;

const POINT kNoPoint = {-1, -1};

bool IsNoPoint(const POINT& p)
{
    return p.x == kNoPoint.x && p.y == kNoPoint.y;
}

POINT Centre(const RECT& rc)
{
    return RectCentre(rc.left, rc.top, rc.right, rc.bottom);
}

} // namespace

std::vector<RECT> FindFaceMarkers(AreaImage& area)
{
    std::vector<RECT> markers;
    POINT p;
    while (area.FindNextTemplate(kFaceMarker, kFaceMarkerTolerance, p)) {
        markers.push_back(RECT{p.x - 2, p.y - 2, p.x + 2, p.y + 2});
        area.DrawFrame(markers.back());
    }
    return markers;
}

std::vector<RECT> GroupFaceMarkers(const std::vector<RECT>& markers)
{
    std::vector<RECT> faces;
    std::vector<bool> taken(markers.size(), false);
    for (size_t seed = 0; seed < markers.size(); seed++) {
        if (taken[seed])
            continue;
        taken[seed] = true;
        std::vector<POINT> members = {Centre(markers[seed])};
        RECT box = markers[seed];
        // Markers before the seed are all taken; a marker passed over stays for a later face.
        for (size_t i = seed + 1; i < markers.size(); i++) {
            if (taken[i])
                continue;
            const POINT c = Centre(markers[i]);
            for (const POINT& m : members) {
                if (Distance(c.x, c.y, m.x, m.y) < kMarkerLink) {
                    taken[i] = true;
                    members.push_back(c);
                    box.left = std::min(box.left, markers[i].left);
                    box.top = std::min(box.top, markers[i].top);
                    box.right = std::max(box.right, markers[i].right);
                    box.bottom = std::max(box.bottom, markers[i].bottom);
                    break;
                }
            }
        }
        faces.push_back(box);
    }
    return faces;
}

void CollectPixelsNotColor(const DibImage& image, COLORREF cr, std::vector<POINT>& out)
{
    if (!image.GetBits() || image.IsIndexed())
        return;
    const int W = image.GetWidth(), H = image.GetHeight();
    for (int y = 0; y < H; y++) {
        const uint8_t* p = image.GetBits(H - 1 - y);
        for (int x = 0; x < W; x++, p += 3) {
            if (p[0] != GetBValue(cr) || p[1] != GetGValue(cr) || p[2] != GetRValue(cr))
                out.push_back(POINT{x, y});
        }
    }
}

int CountPipClusters(std::vector<POINT> points, int nThreshold)
{
    const float fThreshold = static_cast<float>(nThreshold);
    int nCount = 0;
    for (size_t seed = 0; seed < points.size(); seed++) {
        if (IsNoPoint(points[seed]))
            continue;
        std::vector<POINT> members = {points[seed]};
        points[seed] = kNoPoint;
        for (size_t i = seed + 1; i < points.size(); i++) {
            if (IsNoPoint(points[i]))
                continue;
            for (const POINT& m : members) {
                if (Distance(points[i].x, points[i].y, m.x, m.y) <= fThreshold) {
                    members.push_back(points[i]);
                    points[i] = kNoPoint;
                    break;
                }
            }
        }
        nCount++;
    }
    return nCount;
}

int PipPatternValue(bool bCentrePip, int nClusters)
{
    if (bCentrePip) {
        if (nClusters == 1)
            return 1;
        if (nClusters == 2 || nClusters == 3)
            return 3;
        if (nClusters >= 4 && nClusters <= 6)
            return 5;
        return 0;
    }
    if (nClusters == 2)
        return 2;
    if (nClusters == 3 || nClusters == 4)
        return 4;
    if (nClusters >= 5 && nClusters <= 7)
        return 6;
    return 0;
}
