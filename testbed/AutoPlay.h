#pragma once
// Auto-play without the main dialog: the passes that the dialog's timers run, in a plain
// loop on the calling thread, so that the screen reader, the engine and a game table can
// be seen working together.

#include <windows.h>

#include <functional>
#include <utility>
#include <vector>

#include "engine/Dice.h"
#include "engine/Engine.h"

class GameScreen;

// What one pass read and did.
struct AutoPlayPass
{
    StateString state;      // the pass's analysis
    std::vector<Dice> dice; // the dice that analysis read
    ActionList actions;     // the codes played; empty when nothing was played
    POINT ptClick;          // g_ptHint for code 29, else its region's centre; (-1,-1): none
    bool bGameOver;         // the analysis saw the end of a game
};

class AutoPlay
{
public:
    // Told of every pass after it has played; answering false ends the run.
    using PassHandler = std::function<bool(const AutoPlayPass&)>;
    // Waits between two passes.
    using PauseHandler = std::function<void(const AutoPlayPass&)>;

    AutoPlay(GameScreen& screen, Engine& engine) : m_screen(screen), m_engine(engine) {}
    AutoPlay(const AutoPlay&) = delete;
    AutoPlay& operator=(const AutoPlay&) = delete;

    // Switches auto-play on over a located game and runs passes, (g_nStepDelay + 100) x
    // g_nPlaySpeed ms apart, until nGames games have ended, nMaxPasses passes have run or the
    // handler ends the run; at a game's end it stops unless g_bAlwaysPlayAgain is set.
    // Returns the number of games that ended; 0 at once when no game is found.
    int Run(int nGames, int nMaxPasses, const PassHandler& onPass);
    // Replaces the step pause with a wait of the caller's own, for a caller that can tell
    // when the game has answered a pass's click.
    void SetPause(PauseHandler pause) { m_pause = std::move(pause); }

private:
    AutoPlayPass RunPass();
    POINT ClickPoint(const ActionList& actions) const;

    GameScreen& m_screen;
    Engine& m_engine;
    PauseHandler m_pause;
    bool m_bGameOver = false; // the last pass saw a game's end: a pass that still sees it ends no other
};
