#pragma once
// The move engine: hand tests over the working dice, the fixed-rule strategy that picks
// one click, and Decide, which turns a state string into the clicks to make now.

#include <windows.h>

#include <initializer_list>
#include <vector>

#include "framework/CString.h"

// 38 characters, 'X' where the detector of that screen region fired, '.' elsewhere.
using StateString = CString;
constexpr int kStateLength = 38;

// Codes 12..26: click inside screen region k; 29: click next to g_ptHint; empty: nothing to do.
using ActionList = std::vector<int>;

class Engine
{
public:
    static constexpr int kClickHint = 29;

    Engine() = default;
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    virtual ~Engine() = default;

    // UI thread only; never blocks. Starts a worker when the table changed.
    ActionList Decide(StateString state);

    // The worker: runs the strategy over the working copies and publishes its click.
    static unsigned __stdcall ThinkThreadProc(void* pEngine);

    // The strategy: the next click, or (-1,-1) when the player should roll.
    POINT NextClick() const;
    // Writes result only when it picks a click.
    void ChooseClick(POINT& result) const;

    // Queries over g_vecEngineDice.
    static bool HasDie(int value);
    static bool HasHeldDie(int value);
    static bool HasFreeDie(int value);
    static POINT GetDiePos(int value);
    static POINT GetFreeDiePos(int value);
    static int CountDice(int value);
    static int CountHeld();
    static int CountHeldOf(int value);

    // Hand tests over g_vecEngineDice; the wild die stands in for one die of the face needed.
    static bool IsFiveOfAKind();
    static bool IsFourOfAKind();
    static bool IsThreeOfAKind();
    static bool IsFullHouse();
    // Three faces of a small straight kept, and not a fourth member of the same run.
    static bool HoldsStraightCore();

private:
    static bool HoldFirst(std::initializer_list<int> values, POINT& result);
    static bool Take(int value, POINT& result);
    static int CountPresent(std::initializer_list<int> values);
    static bool ChooseSmallStraight(std::initializer_list<int> run, int lowEnd, int highEnd,
                                    bool bRollsRemain, bool bFirstRoll, POINT& result);
    static void ChooseSetOrCell(bool bRollsRemain, POINT& result);
};
