// One analysis of the game screen: the detectors in their fixed order, the dice and the
// score card, all from the capture that LocateGame took, and the panel's snapshots.

#include "screen/GameScreen.h"
#include "screen/Globals.h"
#include "screen/WindowCover.h"
#include "settings/Globals.h"
#include "toolkit/Capture.h"
#include "toolkit/DebugLog.h"
#include "toolkit/Globals.h"
#include "toolkit/Input.h"

namespace {

struct Detection
{
    int nPosition;
    char (GameScreen::*detect)();
};

// Run on every screen, in this order.
const Detection kFixedDetectors[] = {
    {31, &GameScreen::DetectRollMark2}, {37, &GameScreen::DetectInk37},
    {36, &GameScreen::DetectVariant},   {35, &GameScreen::DetectRollMark1},
    {25, &GameScreen::DetectOkButton},  {34, &GameScreen::DetectTurnStart},
    {30, &GameScreen::DetectRollMark3}, {32, &GameScreen::DetectRollButton},
    {26, &GameScreen::DetectOkDialog},  {12, &GameScreen::DetectStartButton},
};

// The one detector of each screen kind that has one; the variant screen's depends on the variant.
struct KindDetection
{
    int nKind;
    Detection detection;
};
const KindDetection kKindDetectors[] = {
    {ScreenLobby, {13, &GameScreen::DetectFlag13}},
    {ScreenSoloGameOver, {16, &GameScreen::DetectFlag16}},
    {ScreenSoloNext, {17, &GameScreen::DetectFlag17}},
    {ScreenSoloReturn, {19, &GameScreen::DetectFlag19}},
    {ScreenSoloPlay, {23, &GameScreen::DetectPlayButton}},
    {ScreenBackButton, {18, &GameScreen::DetectFlag18}},
};
// Indexed by g_nGameMode: Classic, Tournament, Challenge.
const Detection kVariantDetectors[] = {
    {15, &GameScreen::DetectFlag15}, {14, &GameScreen::DetectFlag14}, {24, &GameScreen::DetectFlag24}};

// The dice and score-card area from the anchor: left, top, right, bottom.
const RECT kPartySnapshot = {24, -307, 506, -54};
const RECT kSoloSnapshot = {-114, 1, 415, 372};

} // namespace

StateString GameScreen::Analyse()
{
    if (!LocateGame()) {
        m_vecCovers.clear();
        return g_strEmptyState;
    }
    // The string being built and, between calls, the last full analysis.
    static StateString s_strLastState = g_strEmptyState;
    // A held button may be the user at work in the game: answer as before, read nothing.
    if (IsMouseButtonDown(false))
        return s_strLastState;
    // Whatever lies over the game would be read as the game: a full cell as open, a die with
    // another face. Nothing is read until it goes.
    const bool bWasCovered = IsCovered();
    m_vecCovers = FindCovers(m_hWnd, GetReadAreas());
    if (IsCovered()) {
        if (!bWasCovered) {
            char szClass[100] = "";
            GetClassNameA(m_vecCovers.front(), szClass, sizeof(szClass));
            DebugLog("Game covered by a window of class %s", szClass);
        }
        return g_strEmptyState;
    }

    StateString& state = s_strLastState;
    state = g_strEmptyState;
    auto run = [&](const Detection& d) { state.SetAt(d.nPosition, (this->*d.detect)()); };
    for (const Detection& d : kFixedDetectors)
        run(d);
    if (!g_bSoloLayout)
        run({27, &GameScreen::DetectTableMarker});

    if (g_nScreenKind == ScreenSoloVariants && g_nGameMode >= 0 && g_nGameMode < 3)
        run(kVariantDetectors[g_nGameMode]);
    for (const KindDetection& k : kKindDetectors) {
        if (k.nKind == g_nScreenKind)
            run(k.detection);
    }
    if (g_nScreenKind == ScreenSoloDice) {
        // The roll button without any roll mark: no roll is left to make.
        if (state[32] == 'X' && state[35] != 'X' && state[31] != 'X' && state[30] != 'X')
            state.SetAt(30, 'X');
        ReadDiceSolo();
        // Five held dice count as the last roll made.
        if (g_bSoloLayout && CountHeldDice() == 5 && state[30] != 'X') {
            state.SetAt(30, 'X');
            state.SetAt(35, '.');
            state.SetAt(31, '.');
        }
    }
    if (!g_bSoloLayout)
        ReadDiceTable(state);
    ReadScoreCard(state);

    if (state[32] == 'X') {
        const RECT& rc = g_bSoloLayout ? kSoloSnapshot : kPartySnapshot;
        SnapshotRegion(m_nAnchorX + rc.left, m_nAnchorY + rc.top, m_nAnchorX + rc.right,
                       m_nAnchorY + rc.bottom);
    }
    SnapshotFlaggedRegions(state);
    CheckSettled(state);
    return state;
}

std::vector<RECT> GameScreen::GetReadAreas() const
{
    std::vector<RECT> areas;
    RECT rcClient;
    if (!IsGameFound() || !GetClientRect(m_hWnd, &rcClient))
        return areas;
    MapWindowPoints(m_hWnd, nullptr, reinterpret_cast<POINT*>(&rcClient), 2);
    auto add = [&](const RECT& rc) {
        // Inclusive game-window coordinates of the capture to exclusive screen ones; the frame,
        // title and address bar of the window are never the game's.
        RECT rcScreen = {rc.left, rc.top, rc.right + 1, rc.bottom + 1};
        OffsetRect(&rcScreen, m_rcCapture.left, m_rcCapture.top);
        if (IntersectRect(&rcScreen, &rcScreen, &rcClient))
            areas.push_back(rcScreen);
    };
    auto addRegion = [&](int nRegion) { add(m_rcRegions[nRegion]); };
    auto addAreas = [&](std::initializer_list<AnchoredRect> list) {
        for (const AnchoredRect& rc : list)
            add(rc.At(m_nAnchorX, m_nAnchorY));
    };

    switch (g_nScreenKind) {
    case ScreenPartyTable:
        for (const Detection& d : kFixedDetectors)
            addRegion(d.nPosition);
        addRegion(27);
        addAreas({kPartyRollingDice, kPartyHeldDice, CardColumn(false), kPartyLowerColumn, kOkDialogArea,
                  kTableMarkerArea, kPartyScoreText});
        break;
    case ScreenSoloDice: {
        // The board alone: the other fixed regions are the party table's and lie off it.
        for (int nRegion : {30, 31, 32, 34, 35})
            addRegion(nRegion);
        for (const AnchoredRect& rc : {kSoloRollingDice, kSoloHeldDice}) {
            RECT rcDice = rc.At(m_nAnchorX, m_nAnchorY);
            InflateRect(&rcDice, kSoloDieMargin, kSoloDieMargin);
            add(rcDice);
        }
        addAreas({CardColumn(true), kSoloLowerColumn, kSoloTurnPatch});
        break;
    }
    case ScreenSoloVariants:
        if (g_nGameMode >= 0 && g_nGameMode < 3)
            addRegion(kVariantDetectors[g_nGameMode].nPosition);
        break;
    default:
        for (const KindDetection& k : kKindDetectors) {
            if (k.nKind == g_nScreenKind)
                addRegion(k.detection.nPosition);
        }
        if (g_nScreenKind == ScreenSoloGameOver)
            addAreas({kSoloScoreText});
        break;
    }
    return areas;
}

void GameScreen::SnapshotRegion(int nLeft, int nTop, int nRight, int nBottom)
{
    g_rcSnapshot = RECT{nLeft, nTop, nRight, nBottom};
    // Refilled in place while the area keeps its size: a new bitmap every frame cost a sixth of
    // the frame. The panel draws it from this thread only, so it never sees a half-copied one.
    HBITMAP hBitmap = static_cast<HBITMAP>(g_bmSnapshot.Detach());
    RecropBitmap(g_hGameCapture, nLeft, nTop, nRight, nBottom, hBitmap);
    g_bmSnapshot.Attach(hBitmap);
}

void GameScreen::SnapshotFlaggedRegions(StateString state)
{
    for (int k = 0; k < kRegionCount; k++) {
        BITMAP bm;
        if (state[k] != 'X' || GetObjectA(g_bmRegionSnapshot[k].GetSafeHandle(), sizeof(bm), &bm))
            continue;
        const RECT& rc = m_rcRegions[k];
        HBITMAP hBitmap = nullptr;
        GrabArea(m_hWnd, rc.left, rc.top, rc.right, rc.bottom, &hBitmap, false);
        g_bmRegionSnapshot[k].Attach(hBitmap);
    }
}
