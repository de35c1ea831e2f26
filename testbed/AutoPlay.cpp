/*
 * Runs auto-play passes in a loop: each pass reads the screen, lets the engine decide and plays
 * the chosen click, waiting out a background worker while one is thinking. Run sets g_bAutoPlay
 * for its duration and counts the games that end.
 */
#include "testbed/AutoPlay.h"

#include "engine/Globals.h"
#include "screen/GameScreen.h"
#include "screen/Globals.h"
#include "settings/Globals.h"
#include "toolkit/Wait.h"

namespace {

const DWORD kWorkerPollMs = 20;

bool IsGameOver(const StateString& state)
{
    return state[27] == 'X' || state[16] == 'X';
}

} // namespace

int AutoPlay::Run(int nGames, int nMaxPasses, const PassHandler& onPass)
{
    if (!m_screen.LocateGame())
        return 0;
    if (!m_screen.IsGameForeground())
        m_screen.ActivateGameWindow();
    g_bAutoPlay = true;
    int nEnded = 0;
    for (int nPass = 0; nPass < nMaxPasses; ++nPass) {
        AutoPlayPass pass = RunPass();
        // Only a pass that newly sees a game over counts, so a game-over screen seen on several
        // passes ends only one game.
        if (pass.bGameOver && !m_bGameOver)
            ++nEnded;
        m_bGameOver = pass.bGameOver;
        if (!onPass(pass) || nEnded >= nGames || (pass.bGameOver && !g_bAlwaysPlayAgain))
            break;
        if (m_pause)
            m_pause(pass);
        else
            WaitPumping(GameScreen::GetStepPauseMs());
    }
    g_bAutoPlay = false;
    return nEnded;
}

AutoPlayPass AutoPlay::RunPass()
{
    // Braced initialisers run in order, so the dice are copied after Analyse has read them.
    AutoPlayPass pass = {m_screen.Analyse(), g_vecScreenDice, {}, {-1, -1}, false};
    pass.bGameOver = IsGameOver(pass.state);
    if (pass.bGameOver && !g_bAlwaysPlayAgain)
        return pass;
    ActionList actions = m_engine.Decide(pass.state);
    if (g_bThinking.load(std::memory_order_acquire)) {
        // The worker's click is played on a fresh reading of the screen, not the one it
        // thought about, as the dialog's poll does.
        do
            WaitPumping(kWorkerPollMs);
        while (g_bThinking.load(std::memory_order_acquire));
        m_screen.Analyse();
        // The engine's own actions are dropped; only the worker's hint, when set, is clicked.
        actions.clear();
        if (g_ptHint.x >= 0 && g_ptHint.y >= 0)
            actions.push_back(Engine::kClickHint);
    }
    pass.actions = actions;
    pass.ptClick = ClickPoint(actions);
    m_screen.PlayActions(actions);
    return pass;
}

POINT AutoPlay::ClickPoint(const ActionList& actions) const
{
    if (actions.empty())
        return {-1, -1};
    if (actions.front() == Engine::kClickHint)
        return g_ptHint;
    const RECT& rc = m_screen.GetRegion(actions.front());
    // Centre of the region, e.g. left 10, right 30, top 0, bottom 20 gives (20,10).
    return {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
}
