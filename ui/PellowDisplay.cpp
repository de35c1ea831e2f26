#include "ui/PellowDisplay.h"

#include <algorithm>

#include "engine/Globals.h"
#include "screen/Globals.h"
#include "toolkit/Capture.h"
#include "toolkit/GdiHandles.h"
#include "toolkit/Geometry.h"
#include "ui/BitmapBtn.h"
#include "ui/BufferDC.h"

bool g_bBlinkOff = false;
int g_nBlinkPaints = 0;
POINT g_ptShownMarkers[kMarkerCount] = {};

namespace {

const WORD kSkinBitmap = 156;
const WORD kArrowBitmap = 158;
const WORD kFrameBitmap = 165;

// Where the panel lies on the dialog, so that its background continues the skin.
const POINT kSkinOrigin = {8, 11};
// The game-area image: its top-left corner in the panel and the most it may cover.
const POINT kImageOrigin = {1, 6};
const SIZE kImageMax = {210, 160};
// A marker's tile hangs this far above its point, so the arrow's tip sits near the point.
const int kMarkerRise = 12;
// The arrow for the engine's own point stands this far left of where that point maps.
const int kHintShift = 4;
// The state positions whose region captures the panel shows.
const int kFirstShownRegion = 12;
const int kLastShownRegion = 26;
// The marker blinks for paints 0..kLastBlinkPaint after a ShowHint; a hint that is still wanted
// is shown again before then.
const int kLastBlinkPaint = 6;

// The game-area snapshot's size in game-window pixels (inclusive rectangle).
SIZE SnapshotSize()
{
    return {g_rcSnapshot.right - g_rcSnapshot.left + 1, g_rcSnapshot.bottom - g_rcSnapshot.top + 1};
}

// Its size in the panel: a larger area is squeezed, each axis by itself.
SIZE ShownSize(SIZE size)
{
    return {std::min(size.cx, kImageMax.cx), std::min(size.cy, kImageMax.cy)};
}

} // namespace

// clang-format off
MESSAGE_MAP(PellowDisplay, CStatic,
    ON_WM_PAINT(),
    MAP_ENTRY(WM_ERASEBKGND, return CBitmapBtn::OnEraseBkgnd(nullptr);));
// clang-format on

PellowDisplay::PellowDisplay()
{
    ClearHintPoints(m_ptMarkers);
    // The panel starts without a game-area image; the screen reader takes a fresh one.
    g_bmSnapshot.DeleteObject();
    m_bmBackground.LoadBitmap(kSkinBitmap);
    m_tiles[kArrowTile].LoadBitmap(kArrowBitmap);
    m_tiles[kFrameTile].LoadBitmap(kFrameBitmap);
    LoadTiles();
    InitCellPositions();
}

void PellowDisplay::SetState(StateString state)
{
    m_strState = state;
    Invalidate(TRUE);
}

void PellowDisplay::ShowHint(const ActionList& actions)
{
    g_nBlinkPaints = 0;
    ClearHintPoints(m_ptMarkers);
    if (!actions.empty()) {
        m_nMarkerTile = kArrowTile;
        int nCode = actions.front();
        if (nCode == Engine::kClickHint) {
            // The same scaling as the drawn game-area image, truncated toward zero.
            SIZE size = SnapshotSize(), shown = ShownSize(size);
            double x =
                static_cast<double>(shown.cx) / size.cx * (g_ptHint.x - g_rcSnapshot.left) + kImageOrigin.x;
            double y =
                static_cast<double>(shown.cy) / size.cy * (g_ptHint.y - g_rcSnapshot.top) + kImageOrigin.y;
            m_ptMarkers[0] = {static_cast<int>(x) - kHintShift, static_cast<int>(y)};
        } else if (nCode >= 0 && nCode < kCellCount) {
            // A code without a cell marks nothing rather than reading past the table.
            m_ptMarkers[0] = m_ptCells[nCode];
        }
    }
    // A marker that moved starts visible.
    for (int i = 0; i < kMarkerCount; i++) {
        if (!PointsEqual(g_ptShownMarkers[i].x, g_ptShownMarkers[i].y, m_ptMarkers[i].x, m_ptMarkers[i].y))
            g_bBlinkOff = false;
        g_ptShownMarkers[i] = m_ptMarkers[i];
    }
    Invalidate(TRUE);
}

void PellowDisplay::LoadTiles()
{
    for (int i = 0; i < kSkinTiles; i++) {
        int x = 16 * (i % 8), y = 16 * (i / 8);
        m_tiles[i].Attach(LoadBitmapPart(x, y, x + 15, y + 15, kSkinBitmap));
    }
}

void PellowDisplay::InitCellPositions()
{
    std::fill(std::begin(m_ptCells), std::end(m_ptCells), POINT{60, 80});
    for (int i = 0; i < 12; i++)
        m_ptCells[i] = {16 * (i % 4 + 1), 16 * (i / 4) + 8};
    m_ptCells[12] = m_ptCells[27] = {60, 60};
}

void PellowDisplay::ClearHintPoints(POINT (&ptMarkers)[kMarkerCount])
{
    std::fill(std::begin(ptMarkers), std::end(ptMarkers), POINT{-1, -1});
}

void PellowDisplay::OnPaint()
{
    CBufferDC dc(this);
    RECT rc;
    GetWindowRect(&rc);
    MemoryDC skinDC(dc);
    SelectedObject skin(skinDC, m_bmBackground);
    ::BitBlt(dc, 0, 0, rc.right - rc.left, rc.bottom - rc.top, skinDC, kSkinOrigin.x, kSkinOrigin.y, SRCCOPY);
    if (m_strState.IsEmpty())
        return;

    int nRegion = kFirstShownRegion;
    while (nRegion <= kLastShownRegion && m_strState[nRegion] != 'X')
        nRegion++;
    if (nRegion <= kLastShownRegion) {
        g_bmRegionSnapshot[nRegion].DrawTransparent(&dc, m_ptCells[nRegion].x, m_ptCells[nRegion].y);
    } else {
        SIZE shown = ShownSize(SnapshotSize());
        g_bmSnapshot.StretchDrawTransparent(&dc, kImageOrigin.x, kImageOrigin.y, shown.cx, shown.cy);
    }

    for (POINT& pt : m_ptMarkers) {
        if (pt.x < 0 || pt.y < 0)
            continue;
        if (!g_bBlinkOff)
            m_tiles[m_nMarkerTile].DrawTransparent(&dc, pt.x, pt.y - kMarkerRise);
        if (g_nBlinkPaints >= kLastBlinkPaint)
            pt = {-1, -1};
    }
    g_nBlinkPaints++;
    g_bBlinkOff = !g_bBlinkOff;
}
