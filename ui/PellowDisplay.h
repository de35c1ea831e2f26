#pragma once
// The main dialog's display panel: shows the captured image of what to click next, or the
// captured game area, with a blinking arrow at the hinted spot. It decides nothing: it shows
// the states and action lists that the timer loop hands it.

#include <windows.h>

#include "engine/Engine.h"
#include "framework/Controls.h"
#include "framework/Gdi.h"
#include "ui/Globals.h"
#include "ui/TransBmp.h"

class PellowDisplay : public CStatic
{
    DECLARE_MESSAGE_MAP()
public:
    PellowDisplay();
    ~PellowDisplay() override = default;

    // Each call repaints the whole panel, so the blinking advances at the pace of the calls.
    void SetState(StateString state);
    void ShowHint(const ActionList& actions);

    // Cuts tiles 0..127 from the skin, 16 x 16 each, eight to a row in reading order.
    void LoadTiles();
    void InitCellPositions();
    static void ClearHintPoints(POINT (&ptMarkers)[kMarkerCount]);

private:
    static const int kSkinTiles = 128;
    static const int kArrowTile = 128;
    static const int kFrameTile = 129;
    static const int kCellCount = 38;

    void OnPaint();

    StateString m_strState; // empty until the first SetState
    CBitmap m_bmBackground; // the main dialog's skin
    int m_nMarkerTile = kArrowTile;
    POINT m_ptMarkers[kMarkerCount]; // panel client pixels; (-1, -1) = no marker
    CTransBmp m_tiles[kSkinTiles + 2];
    POINT m_ptCells[kCellCount]; // by state position and action code
};
