/*
 * Small coordinate helpers for inclusive rectangles given as separate edges, plus two helpers that
 * read window positions from the window system.
 */
#include "toolkit/Geometry.h"

#include <cmath>

bool RectsEqual(int l1, int t1, int r1, int b1, int l2, int t2, int r2, int b2)
{
    return l1 == l2 && t1 == t2 && r1 == r2 && b1 == b2;
}

bool PointsEqual(int x1, int y1, int x2, int y2)
{
    return x1 == x2 && y1 == y2;
}

float Distance(int x1, int y1, int x2, int y2)
{
    int dx = x2 - x1;
    int dy = y2 - y1;
    return static_cast<float>(std::sqrt(static_cast<double>(dx * dx + dy * dy)));
}

bool PointInRect(int l, int t, int r, int b, int x, int y)
{
    return l <= x && x <= r && t <= y && y <= b;
}

HWND GetTopLevelAncestor(HWND hWnd)
{
    if (!hWnd)
        return nullptr;
    HWND hDesktop = GetDesktopWindow();
    // Each pass climbs one level and stops below the desktop, so a window whose parent is the
    // desktop, or that has no parent, is returned as it is.
    for (HWND hParent = GetParent(hWnd); hParent && hParent != hDesktop; hParent = GetParent(hWnd))
        hWnd = hParent;
    return hWnd;
}

POINT RectCentre(int l, int t, int r, int b)
{
    // Edges are inclusive: for l = 10 and r = 13 the width is 4, so the centre x is 10 + 2 = 12.
    return POINT{(r - l + 1) / 2 + l, (b - t + 1) / 2 + t};
}

POINT WindowToScreen(HWND hWnd, int x, int y)
{
    RECT rc = {};
    GetWindowRect(hWnd, &rc);
    // If GetWindowRect fails, rc stays zero and the point comes back unchanged.
    return POINT{x + rc.left, y + rc.top};
}

RECT* OffsetRectY(RECT* pRect, int l, int t, int r, int b, int dy)
{
    *pRect = RECT{l, t + dy, r, b + dy};
    return pRect;
}

RECT* OffsetRectX(RECT* pRect, int l, int t, int r, int b, int dx)
{
    *pRect = RECT{l + dx, t, r + dx, b};
    return pRect;
}

RECT* NormalizeRect(RECT* pRect, int l, int t, int r, int b)
{
    // Moves the left edge to 0 first, then the top edge: (5, 7, 9, 10) becomes (0, 0, 4, 3).
    OffsetRectX(pRect, l, t, r, b, -l);
    return OffsetRectY(pRect, pRect->left, pRect->top, pRect->right, pRect->bottom, -t);
}
