// Game statistics of the current run: games seen to end, the best score and the tokens won.
#include "app/MainDialog.h"

#include <climits>

#include "app/Globals.h"
#include "screen/Globals.h"

namespace {

// A party result above this is a misreading, not a score.
const int kHighestPartyScore = 10000;

} // namespace

void CountGameEnd(int nScore)
{
    if (!g_bAnchorLeftThird)
        ++g_nGamesCount;
    if (nScore < 0)
        nScore = 0;
    const int nValue = g_bSoloLayout || nScore <= kHighestPartyScore ? nScore : 0;
    if (nValue > g_nBestScore)
        g_nBestScore = nValue;
    // Single-player scores are taken as read, so a run of misread ones must not wrap the total.
    g_nTokenTotal = nValue > INT_MAX - g_nTokenTotal ? INT_MAX : g_nTokenTotal + nValue;
}

void CBaseTemplateDlg::UpdateGameStats(StateString state)
{
    if (g_bStatsInitialTexts && !g_bSoloLayout && m_screen.IsGameFound() && !g_bAnchorLeftThird &&
        g_nTokenTotal == 0) {
        g_bStatsInitialTexts = false;
        SetText(3, "Best: 0", TRUE);
        SetText(4, "Tokens: 0", TRUE);
    }
    if (!IsGameOver(state)) {
        if (m_screen.IsGameForeground())
            g_bGameRunning = true;
        return;
    }
    // Counted already, or no game was seen in progress.
    if (!g_bGameRunning)
        return;
    g_bGameRunning = false;
    CountGameEnd(m_screen.ReadScore());

    CString strText;
    strText.Format("Games: %d", g_nGamesCount);
    SetText(2, strText, TRUE);
    if (!g_bSoloLayout || g_nBestScore != 0) {
        strText.Format("Best: %d", g_nBestScore);
        SetText(3, strText, TRUE);
    }
    if (!g_bSoloLayout || g_nTokenTotal != 0) {
        strText.Format("Tokens: %d", g_nTokenTotal);
        SetText(4, strText, TRUE);
    }
}
