#pragma once
// Auto-play without the main dialog: the passes that the dialog's timers run, in a plain
// loop on the calling thread, so that the screen reader, the engine and a game table can
// be seen working together.

#include <windows.h>

#include <functional>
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
    POINT ptClick;          // the engine's point for code 29, else the centre of the code's region; (-1,-1) for none
    bool bGameOver;         // the analysis saw the end of a game
};

class AutoPlay
{
public:
    // Told of every pass after it has played; answering false ends the run.
    using PassHandler = std::function<bool(const AutoPlayPass&)>;

    AutoPlay(GameScreen& screen, Engine& engine) : m_screen(screen), m_engine(engine) {}
    AutoPlay(const AutoPlay&) = delete;
    AutoPlay& operator=(const AutoPlay&) = delete;

    // Switches auto-play on over a located game and runs passes, (g_nStepDelay + 100) x
    // g_nPlaySpeed ms apart, until nGames games have ended, nMaxPasses passes have run or the
    // handler ends the run; at a game's end it stops unless g_bAlwaysPlayAgain is set.
    // Returns the number of games that ended; 0 at once when no game is found.
    int Run(int nGames, int nMaxPasses, const PassHandler& onPass);

private:
    AutoPlayPass RunPass();
    POINT ClickPoint(const ActionList& actions) const;

    GameScreen& m_screen;
    Engine& m_engine;
    bool m_bGameOver = false; // the last pass saw a game's end, so the next one ends no game
};
