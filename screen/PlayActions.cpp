// Playing actions: the engine's codes turned into clicks on the game window.
#include "screen/GameScreen.h"

#include "engine/Globals.h"
#include "screen/Globals.h"
#include "settings/Globals.h"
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
        return true;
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
            RECT rc = HintClickRect(g_ptHint, GetAnchor());
            Click(m_hWnd, rc.left, rc.top, rc.right, rc.bottom, kPrimaryButton, true, kRestoreDelayMs,
                  kHintPressDelayMs);
        } else if (nCode >= 0 && nCode < kRegionCount) {
            const RECT& rc = m_rcRegions[nCode];
            Click(m_hWnd, rc.left, rc.top, rc.right, rc.bottom, kPrimaryButton, true, kRestoreDelayMs, 0);
        }
        if (i + 1 < actions.size())
            WaitPumping(GetStepPauseMs());
    }
    return true;
}
