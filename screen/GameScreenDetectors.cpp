// The state detectors of GameScreen: each tests one region of the current capture.
#include "screen/GameScreen.h"

#include "screen/Globals.h"
#include "toolkit/Globals.h"
#include "toolkit/WindowSearch.h"

namespace {

const int kButtonTolerance = 25;
const int kMarkTolerance = 15;
const int kTableMarkerTolerance = 35;

char Verdict(bool bFired)
{
    return bFired ? 'X' : '.';
}

} // namespace

char GameScreen::DetectInRegion(const std::vector<WORD>& ids, int nTolerance, int nRegion,
                                POINT& ptFound) const
{
    bool bFound = FindFirstTemplate(ids, nTolerance, m_rcRegions[nRegion], ptFound);
    g_nMatchTolerance = 0;
    return Verdict(bFound);
}

char GameScreen::DetectInRegion(const std::vector<WORD>& ids, int nTolerance, int nRegion) const
{
    POINT p;
    return DetectInRegion(ids, nTolerance, nRegion, p);
}

void GameScreen::MoveRegion(int nRegion, POINT p, const RECT& rcOffsets)
{
    m_rcRegions[nRegion] =
        RECT{p.x + rcOffsets.left, p.y + rcOffsets.top, p.x + rcOffsets.right, p.y + rcOffsets.bottom};
}

bool GameScreen::FindTableMarker(const RECT& rcArea, POINT& p) const
{
    return FindFirstTemplate({998, 997, 996}, kTableMarkerTolerance, rcArea, p) && HasTableMarkerArt(p);
}

bool GameScreen::HasTableMarkerArt(POINT p) const
{
    auto count = [&](COLORREF cr, int x1, int y1, int x2, int y2, int nTolerance) {
        return CountColorInArea(m_hWnd, cr, p.x + x1, p.y + y1, p.x + x2, p.y + y2, nTolerance);
    };
    bool bDarkBand =
        count(RGB(33, 33, 33), 35, -8, 140, 10, 5) >= 50 || count(RGB(0, 0, 0), 35, -8, 140, 10, 5) >= 50;
    if (!bDarkBand)
        return false;
    const COLORREF kOrange = RGB(255, 150, 0);
    return count(kOrange, 20, 12, 30, 28, kTableMarkerTolerance) >= 10 ||
           count(kOrange, 20, -23, 30, -7, kTableMarkerTolerance) >= 10;
}

char GameScreen::DetectStartButton()
{
    return DetectInRegion({166}, kButtonTolerance, 12);
}

char GameScreen::DetectFlag13()
{
    POINT p;
    if (DetectInRegion({995}, kButtonTolerance, 13, p) == '.')
        return '.';
    // The lobby button: its icon was found, the button spans to the right of it.
    const RECT kButton = {-20, -13, 101, 12};
    MoveRegion(13, p, kButton);
    if (g_nScreenKind == ScreenLobby)
        MoveRegion(12, p, kButton);
    return 'X';
}

char GameScreen::DetectFlag14()
{
    return DetectInRegion({243, 244}, kButtonTolerance, 14);
}

char GameScreen::DetectFlag15()
{
    return DetectInRegion({241, 242}, kButtonTolerance, 15);
}

char GameScreen::DetectFlag16()
{
    return DetectInRegion({238, 239}, kButtonTolerance, 16);
}

char GameScreen::DetectFlag17()
{
    return DetectInRegion({233, 234}, kButtonTolerance, 17);
}

char GameScreen::DetectFlag18()
{
    POINT p;
    if (DetectInRegion({230, 231}, kButtonTolerance, 18, p) == '.')
        return '.';
    MoveRegion(18, p, RECT{-5, -9, 78, 11});
    return 'X';
}

char GameScreen::DetectFlag19()
{
    POINT p;
    if (DetectInRegion({227, 228}, kButtonTolerance, 19, p) == '.')
        return '.';
    MoveRegion(19, p, RECT{-27, -18, 115, 13});
    return 'X';
}

char GameScreen::DetectPlayButton()
{
    return DetectInRegion({214, 215}, kButtonTolerance, 23);
}

char GameScreen::DetectFlag24()
{
    return DetectInRegion({211, 212}, kButtonTolerance, 24);
}

char GameScreen::DetectOkButton()
{
    return DetectInRegion({188}, kButtonTolerance, 25);
}

char GameScreen::DetectOkDialog()
{
    // Searched with the tolerance as the detectors before it left it: exact.
    POINT p;
    const RECT rc = kOkDialogArea.At(m_nAnchorX, m_nAnchorY);
    if (!FindResourceInWindow(m_hWnd, 170, &p, rc.left, rc.top, rc.right, rc.bottom, false, false))
        return '.';
    MoveRegion(26, p, RECT{-12, -7, 10, 7});
    return 'X';
}

char GameScreen::DetectTableMarker()
{
    POINT p;
    if (DetectInRegion({203}, kButtonTolerance, 27, p) == 'X')
        return 'X';
    // The result marker of a finished game, with the art beside it, as the locator tests it.
    m_rcRegions[27] = kTableMarkerArea.At(m_nAnchorX, m_nAnchorY);
    bool bFound = FindTableMarker(m_rcRegions[27], p);
    g_nMatchTolerance = 0;
    if (!bFound)
        return '.';
    MoveRegion(27, p, RECT{30, -12, 152, 15});
    return 'X';
}

char GameScreen::DetectRollMark3()
{
    if (g_bSoloLayout)
        return DetectSoloRollMark3();
    return DetectInRegion({187}, kMarkTolerance, 30);
}

char GameScreen::DetectSoloRollMark3()
{
    return DetectInRegion({225}, kButtonTolerance, 20);
}

char GameScreen::DetectRollMark2()
{
    if (g_bSoloLayout)
        return DetectSoloRollMark2();
    return DetectInRegion({207}, kMarkTolerance, 31);
}

char GameScreen::DetectSoloRollMark2()
{
    return DetectInRegion({224}, kButtonTolerance, 21);
}

char GameScreen::DetectRollButton()
{
    if (g_bSoloLayout)
        return DetectSoloRollButton();
    return DetectInRegion({185, 186}, kMarkTolerance, 32);
}

char GameScreen::DetectSoloRollButton()
{
    return DetectInRegion({217, 218, 222}, kButtonTolerance, 33);
}

char GameScreen::DetectTurnStart()
{
    // Red figures in the score column: upper section (region 34), then lower section.
    const int ax = m_nAnchorX, ay = m_nAnchorY;
    COLORREF crInk = g_bSoloLayout ? RGB(198, 38, 24) : RGB(255, 0, 0);
    int nTolerance = g_bSoloLayout ? 25 : 5;
    const RECT& rc34 = m_rcRegions[34];
    if (CountColorInArea(m_hWnd, crInk, rc34.left, rc34.top, rc34.right, rc34.bottom, nTolerance))
        return 'X';
    const RECT rcLower = (g_bSoloLayout ? kSoloLowerColumn : kPartyLowerColumn).At(ax, ay);
    if (CountColorInArea(m_hWnd, crInk, rcLower.left, rcLower.top, rcLower.right, rcLower.bottom, nTolerance))
        return 'X';
    if (!g_bSoloLayout)
        return '.';
    struct Ink
    {
        COLORREF cr;
        int nTolerance;
    };
    const Ink kMarkers[] = {{RGB(2, 112, 23), 25}, {RGB(2, 37, 118), 25}, {RGB(127, 2, 2), 3}};
    const RECT rcPatch = kSoloTurnPatch.At(ax, ay);
    for (const Ink& ink : kMarkers) {
        if (CountColorInArea(m_hWnd, ink.cr, rcPatch.left, rcPatch.top, rcPatch.right, rcPatch.bottom,
                             ink.nTolerance))
            return 'X';
    }
    return '.';
}

char GameScreen::DetectRollMark1()
{
    if (g_bSoloLayout)
        return DetectSoloRollMark1();
    return DetectInRegion({189}, kMarkTolerance, 35);
}

char GameScreen::DetectSoloRollMark1()
{
    return DetectInRegion({223}, kButtonTolerance, 22);
}

char GameScreen::DetectVariant()
{
    return DetectInRegion({196}, kMarkTolerance, 36);
}

char GameScreen::DetectInk37()
{
    const RECT& rc = m_rcRegions[37];
    return Verdict(CountColorInArea(m_hWnd, RGB(0, 0, 0), rc.left, rc.top, rc.right, rc.bottom, 5) != 0);
}
