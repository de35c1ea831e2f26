#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Globals.h"
#include "screen/Globals.h"
#include "tests/engine/EngineTestTable.h"

namespace {

const int kPartyGameOver = 27;
const int kNoRollLeft = 30;
const int kRollButton = 32;
const int kTurnStart = 34;

const POINT kRollPoint = {600, 700};
const POINT kSentinel = {7, 7}; // a hint no worker computes: it survives only if none ran

bool SamePoint(POINT a, POINT b)
{
    return a.x == b.x && a.y == b.y;
}

// Waits for the worker the way the main dialog's poll does, with a generous bound so that a
// lost worker fails the test instead of hanging it.
bool WorkerFinished()
{
    for (int i = 0; i < 10000; ++i) {
        if (!g_bThinking.load(std::memory_order_acquire))
            return true;
        Sleep(1);
    }
    return false;
}

class Decide : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(WorkerFinished());
        Reset();
    }

    void TearDown() override { EXPECT_TRUE(WorkerFinished()); }

    // Five dice and a card with every cell open, and an engine that has thought about nothing.
    static void Reset()
    {
        g_ptHint = {-1, -1};
        g_bSettingsChanged = false;
        g_strEngineState.Empty();
        g_vecEngineDice.clear();
        g_slotsEngine.Reset();
        g_strPrevState.Empty();
        g_vecPrevDice.clear();
        g_slotsPrev.Reset();
        g_bSoloLayout = false;
        g_ptRoll = kRollPoint;
        Screen("12345", AllCellsOpen());
    }

    static void Screen(const char* dice, const Yslots& cells)
    {
        g_vecScreenDice = MakeDice(dice);
        g_slotsScreen = cells;
    }

    // One call, then the answer that the next pass over the same screen gets once the worker
    // (if one started) has finished.
    ActionList DecideSettled(const CString& state)
    {
        m_engine.Decide(state);
        EXPECT_TRUE(WorkerFinished());
        return m_engine.Decide(state);
    }

    Engine m_engine;
};

const ActionList kHint = {Engine::kClickHint};

} // namespace

TEST_F(Decide, FixedClickWinsEvenWhileAWorkerThinks)
{
    struct Case
    {
        std::initializer_list<int> state;
        int code;
    };
    const Case cases[] = {{{25}, 25}, {{14, 20}, 14}, {{12, 26}, 12}, {{26, kPartyGameOver}, 26}};
    for (const Case& c : cases) {
        g_strEngineState = "as the worker found it";
        g_strPrevState = g_strEngineState;
        g_bThinking = true;
        EXPECT_EQ(m_engine.Decide(MakeState(c.state)), ActionList{c.code});
        EXPECT_TRUE(g_strPrevState.IsEmpty());
        EXPECT_EQ(g_strEngineState, "as the worker found it");
        g_bThinking = false;
    }
}

TEST_F(Decide, WhileAWorkerThinksTheWorkingCopiesStay)
{
    const std::vector<Dice> found = MakeDice("12345");
    g_vecEngineDice = found;
    g_strEngineState = MakeState({});
    g_bThinking = true;
    Screen("66666", Yslots());
    EXPECT_EQ(m_engine.Decide(MakeState({kRollButton})), ActionList{});
    EXPECT_EQ(g_strEngineState, MakeState({}));
    EXPECT_FALSE(DiceListChanged(g_vecEngineDice, found));
    EXPECT_EQ(g_vecEngineDice[0].value, 1);
    g_bThinking = false;
}

TEST_F(Decide, PartyTableWaitsForFiveDice)
{
    Screen("1234", AllCellsOpen());
    EXPECT_EQ(m_engine.Decide(MakeState({kRollButton})), ActionList{});
    EXPECT_FALSE(g_bThinking);
    EXPECT_TRUE(g_strPrevState.IsEmpty()); // no worker started
}

TEST_F(Decide, SinglePlayerTableLetsAShortDiceListSettle)
{
    g_bSoloLayout = true;
    Screen("1234", AllCellsOpen());
    const CString state = MakeState({kRollButton});
    g_dwDiceChangeTick = GetTickCount();
    EXPECT_EQ(m_engine.Decide(state), ActionList{});
    EXPECT_TRUE(g_strPrevState.IsEmpty());

    g_dwDiceChangeTick = GetTickCount() - 3001;
    m_engine.Decide(state);
    EXPECT_EQ(g_strPrevState, state); // the worker started with four dice
    ASSERT_TRUE(WorkerFinished());
    EXPECT_TRUE(SamePoint(g_ptHint, DiePoint(3))); // the 4: one of each face, ties go higher
}

// Four dice or six (a die missed or one read twice) wait alike, and the worker's start counts
// as the latest change of the list: a die that moves after it waits again.
TEST_F(Decide, SinglePlayerDiceListWaitsAgainAfterEachChange)
{
    for (const char* dice : {"1234", "123456"}) {
        Reset();
        g_bSoloLayout = true;
        Screen(dice, AllCellsOpen());
        const CString state = MakeState({kRollButton});
        g_dwDiceChangeTick = GetTickCount();
        EXPECT_EQ(m_engine.Decide(state), ActionList{}) << dice;
        EXPECT_TRUE(g_strPrevState.IsEmpty()) << dice;

        g_dwDiceChangeTick = GetTickCount() - 3001;
        m_engine.Decide(state);
        EXPECT_EQ(g_strPrevState, state) << dice;
        ASSERT_TRUE(WorkerFinished());

        g_vecScreenDice[0].x += 1;
        g_ptHint = kSentinel;
        EXPECT_EQ(m_engine.Decide(state), ActionList{}) << dice;
        ASSERT_TRUE(WorkerFinished());
        EXPECT_TRUE(SamePoint(g_ptHint, kSentinel)) << dice << ": no worker before the list settles";
    }
}

TEST_F(Decide, SinglePlayerTableAtTurnStartDoesNotWait)
{
    g_bSoloLayout = true;
    Screen("1234", AllCellsOpen());
    const CString state = MakeState({kRollButton, kTurnStart});
    g_dwDiceChangeTick = GetTickCount();
    EXPECT_EQ(DecideSettled(state), kHint);
    EXPECT_EQ(g_strPrevState, state);
    EXPECT_TRUE(SamePoint(g_ptHint, kRollPoint));
}

TEST_F(Decide, EndOfPartyGameForgetsTheTable)
{
    g_strPrevState = MakeState({});
    EXPECT_EQ(m_engine.Decide(MakeState({kPartyGameOver})), ActionList{});
    EXPECT_TRUE(g_strPrevState.IsEmpty());
    EXPECT_FALSE(g_bThinking);
}

TEST_F(Decide, TheSameTableIsThoughtAboutOnce)
{
    const CString state = MakeState({kRollButton});
    EXPECT_EQ(DecideSettled(state), kHint);
    EXPECT_TRUE(SamePoint(g_ptHint, CellPoint(Yslots::LargeStraight)));

    g_ptHint = kSentinel;
    EXPECT_EQ(m_engine.Decide(state), kHint);
    ASSERT_TRUE(WorkerFinished());
    EXPECT_TRUE(SamePoint(g_ptHint, kSentinel));
}

TEST_F(Decide, AnyChangeOfTheTableStartsAWorker)
{
    struct Case
    {
        const char* name;
        void (*change)(CString& state);
        bool bThinksAgain;
    };
    const Case cases[] = {
        {"state", [](CString& s) { s.SetAt(33, 'X'); }, true},
        {"die moved", [](CString&) { g_vecScreenDice[2].x += 1; }, true},
        {"die added", [](CString&) { g_vecScreenDice.push_back(Dice(false, 1, 1, 6)); }, true},
        {"cell filled",
         [](CString&) {
             g_slotsScreen[Yslots::Chance] = {-1, -1};
         },
         true},
        {"options confirmed", [](CString&) { g_bSettingsChanged = true; }, true},
        {"die held in place", [](CString&) { g_vecScreenDice[2].held = true; }, false},
        {"nothing", [](CString&) {}, false},
    };
    for (const Case& c : cases) {
        Reset();
        CString state = MakeState({kRollButton});
        DecideSettled(state);
        g_ptHint = kSentinel;
        c.change(state);
        m_engine.Decide(state);
        ASSERT_TRUE(WorkerFinished());
        EXPECT_EQ(!SamePoint(g_ptHint, kSentinel), c.bThinksAgain) << c.name;
        EXPECT_FALSE(g_bSettingsChanged) << c.name;
    }
}

TEST_F(Decide, WhenTheWorkerChoseNothing)
{
    struct Case
    {
        const char* name;
        std::initializer_list<int> state;
        ActionList expect;
    };
    const Case cases[] = {
        {"roll remains", {kRollButton}, kHint},
        {"turn start", {kRollButton, kNoRollLeft, kTurnStart}, kHint},
        {"no roll left", {kRollButton, kNoRollLeft}, {}},
        {"no roll button", {kTurnStart}, {}},
    };
    for (const Case& c : cases) {
        Reset();
        Screen("|55555", Yslots()); // collected, and a full card: nothing to hold or score
        EXPECT_EQ(DecideSettled(MakeState(c.state)), c.expect) << c.name;
        if (!c.expect.empty()) {
            EXPECT_TRUE(SamePoint(g_ptHint, kRollPoint)) << c.name;
        }
    }
}

// The worker must survive a state string cut short: missing positions read as '.'.
TEST_F(Decide, WorkerThinksOverAShortStateString)
{
    EXPECT_EQ(DecideSettled(CString('.', 20)), kHint);
    EXPECT_TRUE(SamePoint(g_ptHint, CellPoint(Yslots::LargeStraight)));
    // An emptied previous state forces a fresh decision, an empty state string included.
    g_strPrevState.Empty();
    g_ptHint = kSentinel;
    EXPECT_EQ(DecideSettled(CString()), kHint);
    EXPECT_TRUE(SamePoint(g_ptHint, CellPoint(Yslots::LargeStraight)));
}
