// Reading the final score from the result area of either layout.
#include "screen/GameScreen.h"

#include "screen/Globals.h"

namespace {

// Where and how a layout shows its score, measured from the anchor.
struct ScoreArea
{
    int nGlyphSet;
    AnchoredRect digits;
    COLORREF crInk;
    COLORREF crPaper;
    int nTolerance;
};

// White "N tokens" on the black banner above the party table.
const ScoreArea kPartyScore = {2006, kPartyScoreText, RGB(255, 255, 255), RGB(0, 0, 0), 10};
// Black digits on the white panel of the single-player result.
const ScoreArea kSoloScore = {2005, kSoloScoreText, RGB(0, 0, 0), RGB(255, 255, 255), 25};

// The glyphs of both sets stand one empty column apart.
const int kGlyphGap = 1;

} // namespace

int GameScreen::ReadScore()
{
    const ScoreArea& area = g_bSoloLayout ? kSoloScore : kPartyScore;
    const int ax = m_nAnchorX, ay = m_nAnchorY;
    m_textRecog.Init(m_hWnd, ax, ay, area.nGlyphSet);
    const RECT rc = area.digits.At(ax, ay);
    CString strText = m_textRecog.ReadText(rc.left, rc.top, rc.right, rc.bottom, area.crInk, area.crPaper,
                                           false, area.nTolerance, kGlyphGap, true);
    return TextRecog::ParseInt(strText);
}
