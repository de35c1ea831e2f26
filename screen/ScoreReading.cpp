// Reading the final score from the result area of either layout.
#include "screen/GameScreen.h"

#include "screen/Globals.h"

namespace {

// Where and how a layout shows its score, measured from the anchor.
struct ScoreArea
{
    int nGlyphSet;
    RECT rcOffsets; // inclusive
    COLORREF crInk;
    COLORREF crPaper;
    int nTolerance;
};

// White "N tokens" on the black banner above the party table.
const ScoreArea kPartyScore = {2006, {68, -315, 262, -286}, RGB(255, 255, 255), RGB(0, 0, 0), 10};
// Black digits on the white panel of the single-player result.
const ScoreArea kSoloScore = {2005, {-82, -163, 3, -134}, RGB(0, 0, 0), RGB(255, 255, 255), 25};

// The glyphs of both sets stand one empty column apart.
const int kGlyphGap = 1;

} // namespace

int GameScreen::ReadScore()
{
    const ScoreArea& area = g_bSoloLayout ? kSoloScore : kPartyScore;
    const int ax = m_nAnchorX, ay = m_nAnchorY;
    m_textRecog.Init(m_hWnd, ax, ay, area.nGlyphSet);
    CString strText = m_textRecog.ReadText(ax + area.rcOffsets.left, ay + area.rcOffsets.top,
                                           ax + area.rcOffsets.right, ay + area.rcOffsets.bottom, area.crInk,
                                           area.crPaper, false, area.nTolerance, kGlyphGap, true);
    return TextRecog::ParseInt(strText);
}
