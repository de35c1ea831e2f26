#include "screen/GameScreen.h"

#include <algorithm>

#include "screen/BrowserWindow.h"
#include "screen/Globals.h"
#include "screen/WindowCover.h"
#include "screen/WindowFinder.h"
#include "settings/Globals.h"
#include "toolkit/Capture.h"
#include "toolkit/DebugLog.h"
#include "toolkit/Geometry.h"
#include "toolkit/Globals.h"
#include "toolkit/Input.h"
#include "toolkit/WindowSearch.h"

namespace {

// What the locator keeps from one call to the next.
bool s_bFound = false;         // the last call found the anchor
int s_nPhase = 0;              // search phase of the last call, 1 to 7
HWND s_hLastWindow = nullptr;  // not owned: game window of the last call
RECT s_rcPrevWindow = {};      // its outer rectangle then, screen coordinates
RECT s_rcPrevCapture = {};     // the rectangle of the last capture; empty after a call without one
DWORD s_dwWindowTick = 0;      // when the current game window was first seen
POINT s_ptFound = {};          // centre of the last anchor match: the middle of phase 7
bool s_bHomeIconFound = false; // the last capture showed the home icon...
POINT s_ptHomeIcon = {};       // ...here

const DWORD kZoomResetDelayMs = 3000;
const int kPhaseCount = 6; // phases 1 to 6 cover the window; 7 looks at the last match only
const int kTrackedPhase = 7;
const int kTrackedReach = 25; // phase 7 looks this far from the last match each way

// A window that has kept its rectangle this long, ms, no longer moves in the user's hand.
const DWORD kStillMs = 1000;
// By then its page has long been drawn in its new layout: readings that still differ show a page
// that changes by itself (the game going on, an animation), and waiting for two that agree could
// keep play waiting for ever.
const DWORD kLongestSettleMs = 5000;

const int kHomeIcon = 988;

// The screens other than the party table by its result marker, in the order tested.
struct AnchorTemplates
{
    std::vector<WORD> ids;
    int nTolerance;
    POINT offset; // from the match to the anchor
    int nKind;
    bool bSolo;
};

const AnchorTemplates kAnchorTemplates[] = {
    {{994}, 0, {0, 0}, ScreenLobby, false},
    {{237}, 0, {0, 0}, ScreenSoloGameOver, true},
    {{232}, 0, {0, 0}, ScreenSoloNext, true},
    {{226}, 10, {0, 0}, ScreenSoloReturn, true},
    {{216}, 10, {0, 0}, ScreenSoloDice, true},
    {{213, 229, 236, 235}, 10, {0, 0}, ScreenSoloPlay, true},
    {{210}, 10, {0, 0}, ScreenSoloVariants, true},
    {{157}, 25, {0, 0}, ScreenPartyTable, false},
    {{167, 169, 205, 206}, 25, {-50, 350}, ScreenPartyTable, false},
    {{204}, 0, {-14, 315}, ScreenPartyTable, false},
    {{230, 231}, 5, {0, 0}, ScreenBackButton, false},
};

// Where one call looks for the anchor: a quarter or a central strip of the window of
// nWidth x nHeight while the anchor is unknown, the 51 x 51 pixels about the last match after.
RECT PhaseArea(int nPhase, int nWidth, int nHeight, POINT ptLast)
{
    int w = nWidth / 2, h = nHeight / 2;
    switch (nPhase) {
    case 1:
        return RECT{0, 0, w, h};
    case 2:
        return RECT{w, 0, nWidth, h};
    case 3:
        return RECT{0, h, w, nHeight};
    case 4:
        return RECT{w, h, nWidth, nHeight};
    case 5:
        return RECT{w - 30, 0, w + 30, nHeight};
    case 6:
        return RECT{0, h - 30, nWidth, h + 30};
    default:
        return RECT{ptLast.x - kTrackedReach, ptLast.y - kTrackedReach, ptLast.x + kTrackedReach,
                    ptLast.y + kTrackedReach};
    }
}

bool SameSize(const RECT& a, const RECT& b)
{
    return a.right - a.left == b.right - b.left && a.bottom - a.top == b.bottom - b.top;
}

} // namespace

GameScreen::GameScreen()
    : m_hWnd(nullptr), m_nAnchorX(0), m_nAnchorY(0), m_rcCapture(), m_bSettled(false), m_dwStillSince(0),
      m_hAnchorWnd(nullptr), m_ptAnchorMatch()
{
}

GameScreen::~GameScreen()
{
    DeleteObject(g_hGameCapture);
    // Cleared so that a later capture does not delete the handle a second time.
    g_hGameCapture = nullptr;
}

bool GameScreen::FindGameWindow()
{
    m_hWnd = nullptr;
    m_anchorCover = AnchorCover();
    HWND hDesktop = GetDesktopWindow();
    HWND hCached = g_hConfirmedGameWnd;
    if (IsWindow(hCached) && IsWindowVisible(hCached) && !IsIconic(hCached) && hCached != hDesktop) {
        m_hWnd = hCached;
        return true;
    }
    std::vector<HWND> vecCandidates;
    EnumCandidateWindows(vecCandidates);
    bool bAnchorKnown = !PointsEqual(m_nAnchorX, m_nAnchorY, 0, 0);
    for (HWND hCandidate : vecCandidates) {
        if (hCandidate == g_hMainWnd || hCandidate == hDesktop)
            continue;
        // Only the topmost candidate is ever tried: with a known anchor it must show the
        // game at the anchor's pixel, not lie under another window there.
        m_hWnd = hCandidate;
        HWND hOver = nullptr;
        POINT pt = {};
        if (bAnchorKnown && !g_hConfirmedGameWnd) {
            pt = WindowToScreen(hCandidate, m_nAnchorX, m_nAnchorY);
            hOver = GetTopLevelAncestor(WindowFromPoint(pt));
            if (hOver == hCandidate)
                g_hConfirmedGameWnd = hCandidate;
        }
        if (bAnchorKnown && g_hConfirmedGameWnd != m_hWnd) {
            g_hConfirmedGameWnd = nullptr;
            m_hWnd = nullptr;
            if (hOver)
                RecordAnchorCover(hCandidate, pt);
        }
        break;
    }
    return m_hWnd != nullptr;
}

bool GameScreen::LocateGame()
{
    g_nScreenKind = ScreenPartyTable;
    g_bSoloLayout = false;
    g_nStepDelay = 500;
    // A held button may be the user dragging or clicking in the game: leave it alone.
    if (IsMouseButtonDown(false))
        return s_bFound;

    RECT rc;
    // The window may have closed since it was found.
    if (!FindGameWindow() || !GetWindowRect(m_hWnd, &rc)) {
        s_bFound = false;
        m_nAnchorX = m_nAnchorY = 0;
        // Gone for a while, minimised say: back at the same place it still has to settle.
        s_rcPrevCapture = RECT{};
        m_bSettled = false;
        return false;
    }
    if (!SameSize(rc, s_rcPrevWindow))
        s_bFound = false;
    // A window that moved or changed size since the last call may still be restoring or
    // being dragged: its page is sized once it stands still.
    const bool bStill = EqualRect(&rc, &s_rcPrevWindow) != 0;
    s_rcPrevWindow = rc;
    const bool bNewWindow = m_hWnd != s_hLastWindow;
    if (bNewWindow) {
        s_bFound = false;
        g_bZoomResetPending = true;
        s_dwWindowTick = GetTickCount();
    }

    // The key goes to the foreground window, so the reset waits until the game is in
    // front and the page has had time to load.
    if (g_bZoomResetPending && GetForegroundWindow() == m_hWnd &&
        GetTickCount() - s_dwWindowTick >= kZoomResetDelayMs) {
        g_bZoomResetPending = false;
        if (IsBrowserWindow(m_hWnd))
            SendZoomReset();
    } else if (s_bHomeIconFound && bStill && IsWindow(m_hWnd)) {
        FitChromiumPage(m_hWnd, rc.top, s_ptHomeIcon);
    }

    s_nPhase++;
    s_hLastWindow = m_hWnd;
    if (s_nPhase > kPhaseCount)
        s_nPhase = 1;
    if (s_bFound)
        s_nPhase = kTrackedPhase;
    int nWidth = rc.right - rc.left, nHeight = rc.bottom - rc.top;
    RECT rcArea = PhaseArea(s_nPhase, nWidth, nHeight, s_ptFound);

    RecaptureWindowRect(m_hWnd, g_hGameCapture, &m_rcCapture);
    // A window that moved, changed size or was sized by the fit just now may show its page where
    // it was, or not yet drawn in its new layout.
    if (bNewWindow || IsRectEmpty(&m_rcCapture) || !EqualRect(&m_rcCapture, &s_rcPrevCapture)) {
        DebugLog("Game window at (%ld, %ld, %ld, %ld): no click until its page has settled", m_rcCapture.left,
                 m_rcCapture.top, m_rcCapture.right, m_rcCapture.bottom);
        m_dwStillSince = GetTickCount();
        m_bSettled = false;
        m_lastReading.reset();
    }
    s_rcPrevCapture = m_rcCapture;
    g_nMatchTolerance = 25;
    s_bHomeIconFound = FindResourceInWindowFuzzy(m_hWnd, kHomeIcon, &s_ptHomeIcon, nWidth - 55, 70, nWidth,
                                                 375, false, false, 15);

    s_bFound = FindAnchor(rcArea, nWidth);
    if (s_bFound) {
        m_hAnchorWnd = m_hWnd;
        m_ptAnchorMatch = s_ptFound;
    } else {
        m_nAnchorX = m_nAnchorY = 0;
        // Lost where it was found a moment ago: whatever lies over that place hides it, and the
        // game is there still. A window search that finds the cached window never sees that.
        if (m_hWnd == m_hAnchorWnd)
            RecordAnchorCover(m_hWnd, POINT{rc.left + m_ptAnchorMatch.x, rc.top + m_ptAnchorMatch.y});
    }
    g_nMatchTolerance = 0;
    return s_bFound;
}

void GameScreen::RecordAnchorCover(HWND hGame, POINT ptScreen)
{
    const RECT rcAnchor = {ptScreen.x - kTrackedReach, ptScreen.y - kTrackedReach, ptScreen.x + kTrackedReach + 1,
                           ptScreen.y + kTrackedReach + 1};
    std::vector<HWND> over = FindCovers(hGame, {rcAnchor});
    if (!over.empty())
        m_anchorCover = AnchorCover{hGame, std::move(over), rcAnchor};
}

bool GameScreen::FindAnchor(const RECT& rcArea, int nWindowWidth)
{
    g_bAnchorLeftThird = false;
    if (FindTableMarker(rcArea, s_ptFound)) {
        g_bAnchorLeftThird = s_ptFound.x < nWindowWidth / 3;
        m_nAnchorX = s_ptFound.x;
        m_nAnchorY = s_ptFound.y;
        InitRegions();
        return true;
    }
    for (const AnchorTemplates& row : kAnchorTemplates) {
        if (!FindFirstTemplate(row.ids, row.nTolerance, rcArea, s_ptFound))
            continue;
        if (row.bSolo) {
            g_bSoloLayout = true;
            if (g_nGameMode == 2)
                g_nStepDelay = 10;
        }
        m_nAnchorX = s_ptFound.x + row.offset.x;
        m_nAnchorY = s_ptFound.y + row.offset.y;
        InitRegions();
        g_nScreenKind = row.nKind;
        return true;
    }
    return false;
}

bool GameScreen::FindFirstTemplate(const std::vector<WORD>& ids, int nTolerance, const RECT& rcArea,
                                   POINT& ptFound) const
{
    g_nMatchTolerance = nTolerance;
    for (WORD nId : ids) {
        if (FindResourceInWindow(m_hWnd, nId, &ptFound, rcArea.left, rcArea.top, rcArea.right, rcArea.bottom,
                                 false, false))
            return true;
    }
    return false;
}

bool GameScreen::IsCoveredBy(HWND hWnd) const
{
    return std::find(m_vecCovers.begin(), m_vecCovers.end(), hWnd) != m_vecCovers.end();
}

void GameScreen::CheckSettled(const StateString& state)
{
    if (m_bSettled)
        return;
    const TableReading reading = TableReading::Read(state);
    const DWORD dwStillMs = GetTickCount() - m_dwStillSince;
    const bool bAgrees = m_lastReading && reading.Matches(*m_lastReading);
    m_lastReading = reading;
    if (dwStillMs < kStillMs || (!bAgrees && dwStillMs < kLongestSettleMs))
        return;
    m_bSettled = true;
    if (bAgrees)
        DebugLog("Game page settled %lu ms after its window last moved", dwStillMs);
    else
        DebugLog("Game page taken as settled %lu ms after its window last moved: its readings still change",
                 dwStillMs);
}

void GameScreen::InitRegions()
{
    LayOutRegions(m_nAnchorX, m_nAnchorY, g_bSoloLayout, m_rcRegions, g_ptRoll);
}
