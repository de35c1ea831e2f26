// Playing actions: the engine's codes turned into clicks on the game window.
#include "screen/GameScreen.h"

#include "engine/Globals.h"
#include "screen/Globals.h"
#include "settings/Globals.h"
#include "toolkit/DebugLog.h"
#include "toolkit/Geometry.h"
#include "toolkit/Input.h"
#include "toolkit/Wait.h"

namespace {

const int kPrimaryButton = 0;
const DWORD kRestoreDelayMs = 20;
const DWORD kHintPressDelayMs = 20;

bool IsGameOverCode(int nCode)
{
    return nCode == 16 || nCode == 27;
}

// The 4 x 4 pixels beside the point the engine chose that code 29 clicks. In one band of
// the party table the die's face lies lower than the point, so the click goes 15 pixels
// further down there.
RECT HintClickRect(POINT ptHint, POINT ptAnchor)
{
    const int ax = ptAnchor.x, ay = ptAnchor.y;
    bool bLower = !g_bSoloLayout && PointInRect(ax + 202, ay - 306, ax + 273, ay - 277, ptHint.x, ptHint.y);
    int dy = bLower ? 18 : 3;
    return RECT{ptHint.x + 3, ptHint.y + dy, ptHint.x + 6, ptHint.y + dy + 3};
}

} // namespace

DWORD GameScreen::GetStepPauseMs()
{
    // The speed comes from a file the user may edit by hand.
    const int nSpeed = g_nPlaySpeed < 1 || g_nPlaySpeed > 10 ? 2 : g_nPlaySpeed;
    return static_cast<DWORD>((g_nStepDelay + 100) * nSpeed);
}

bool GameScreen::PlayActions(const ActionList& actions)
{
    // The user's own hand on the mouse wins over the whole list.
    if (!IsGameFound() || IsMouseButtonDown(false))
        return false;
    bool bPressed = false;
    for (size_t i = 0; i < actions.size(); ++i) {
        const int nCode = actions[i];
        // Auto-play may have been switched off while the last pause pumped messages.
        if (!g_bAutoPlay)
            break;
        if (!g_bAlwaysPlayAgain && IsGameOverCode(nCode) && !g_bSingleMove)
            break;
        if (!g_bSingleMove && !IsGameForeground())
            break;
        if (nCode == Engine::kClickHint) {
            if (g_ptHint.x < 0 || g_ptHint.y < 0) {
                DebugLog("Actions stopped: a hint click without a hint point");
                break;
            }
            // The single-player dice, card and roll button show on the dice screen only. On any
            // other screen the hint comes from dice and cells that an earlier screen showed (a
            // screen caught before its buttons are painted fires nothing), and would click
            // beside everything.
            if (g_bSoloLayout && g_nScreenKind != ScreenSoloDice) {
                DebugLog("Actions stopped: a hint click on a single-player screen without dice");
                break;
            }
            RECT rc = HintClickRect(g_ptHint, GetAnchor());
            if (!ClickInCapturedWindow(m_hWnd, m_rcCapture, rc.left, rc.top, rc.right, rc.bottom,
                                       kPrimaryButton, true, kRestoreDelayMs, kHintPressDelayMs))
                break;
            bPressed = true;
        } else if (IsRegionInUse(nCode)) {
            const RECT& rc = m_rcRegions[nCode];
            if (!ClickInCapturedWindow(m_hWnd, m_rcCapture, rc.left, rc.top, rc.right, rc.bottom,
                                       kPrimaryButton, true, kRestoreDelayMs, 0))
                break;
            bPressed = true;
        }
        if (i + 1 < actions.size())
            WaitPumping(GetStepPauseMs());
    }
    return bPressed;
}
