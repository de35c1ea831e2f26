#include "engine/Engine.h"

#include <process.h>

#include "engine/Globals.h"
#include "settings/Globals.h"

namespace {

// State string positions that the engine reads.
const int kFirstFixedClick = 12; // 12..26: a button or dialog that takes a fixed click
const int kLastFixedClick = 26;
const int kPartyGameOver = 27;
const int kNoRollLeft = 30;
const int kRollMark2 = 31;
const int kRollButton = 32;
const int kTurnStart = 34;
const int kRollMark1 = 35;
const int kVariantCard = 36;
const int kVariantInk = 37;

// Single-player dice are read while they still tumble; a short list may settle.
const DWORD kDiceSettleMs = 3000;

const int kWild = Dice::kWild;

// Every test compares with 'X', so a position past the end of a short string reads as '.'.
bool IsSet(const CString& state, int pos)
{
    return state[pos] == 'X';
}

bool IsValid(const POINT& pt)
{
    return pt.x >= 0 && pt.y >= 0;
}

// m: the largest count of one face; m2: the largest count of the other faces.
// The main face is the lowest face that reaches m.
struct FaceCounts
{
    int m = 0;
    int m2 = 0;
};

FaceCounts CountFaces()
{
    FaceCounts counts;
    int mainFace = 0;
    for (int face = 1; face <= 6; ++face) {
        const int n = Engine::CountDice(face);
        if (n > counts.m) {
            counts.m = n;
            mainFace = face;
        }
    }
    for (int face = 1; face <= 6; ++face) {
        if (face != mainFace && Engine::CountDice(face) > counts.m2)
            counts.m2 = Engine::CountDice(face);
    }
    return counts;
}

template <typename Pred> int CountIf(Pred pred)
{
    int n = 0;
    for (const Dice& die : g_vecEngineDice)
        n += pred(die);
    return n;
}

template <typename Pred> POINT FirstPos(Pred pred)
{
    for (const Dice& die : g_vecEngineDice) {
        if (pred(die))
            return {die.x, die.y};
    }
    return {-1, -1};
}

} // namespace

// ---- Queries and hand tests ---------------------------------------------------------

bool Engine::HasDie(int value)
{
    return CountDice(value) > 0;
}

bool Engine::HasHeldDie(int value)
{
    return CountHeldOf(value) > 0;
}

bool Engine::HasFreeDie(int value)
{
    return CountIf([value](const Dice& die) { return !die.held && die.value == value; }) > 0;
}

POINT Engine::GetDiePos(int value)
{
    return FirstPos([value](const Dice& die) { return die.value == value; });
}

POINT Engine::GetFreeDiePos(int value)
{
    return FirstPos([value](const Dice& die) { return !die.held && die.value == value; });
}

int Engine::CountDice(int value)
{
    return CountIf([value](const Dice& die) { return die.value == value; });
}

int Engine::CountHeld()
{
    return CountIf([](const Dice& die) { return die.held; });
}

int Engine::CountHeldOf(int value)
{
    return CountIf([value](const Dice& die) { return die.held && die.value == value; });
}

bool Engine::IsFiveOfAKind()
{
    const int m = CountFaces().m;
    return m == 5 || (m == 4 && HasDie(kWild));
}

bool Engine::IsFourOfAKind()
{
    const int m = CountFaces().m;
    return m >= 4 || (m == 3 && HasDie(kWild));
}

bool Engine::IsThreeOfAKind()
{
    const int m = CountFaces().m;
    return m >= 3 || (m == 2 && HasDie(kWild));
}

bool Engine::IsFullHouse()
{
    const FaceCounts c = CountFaces();
    const bool bWild = HasDie(kWild);
    return (c.m == 3 && (c.m2 == 2 || bWild)) || (c.m == 2 && c.m2 == 2 && bWild);
}

bool Engine::HoldsStraightCore()
{
    auto held = [](std::initializer_list<int> values) {
        int n = 0;
        for (int value : values)
            n += HasHeldDie(value);
        return n;
    };
    return held({kWild, 2, 3, 4}) == 3 || held({kWild, 3, 4, 5}) == 3;
}

// ---- Strategy -----------------------------------------------------------------------

// "Hold a, b, ...": the first value on the table of which no die is held yet.
bool Engine::HoldFirst(std::initializer_list<int> values, POINT& result)
{
    for (int value : values) {
        if (HasDie(value) && !HasHeldDie(value)) {
            result = GetDiePos(value);
            return true;
        }
    }
    return false;
}

// "Take v": a free die of the value, even when another die of it is held.
bool Engine::Take(int value, POINT& result)
{
    if (!HasFreeDie(value))
        return false;
    result = GetFreeDiePos(value);
    return true;
}

int Engine::CountPresent(std::initializer_list<int> values)
{
    int n = 0;
    for (int value : values)
        n += HasDie(value);
    return n;
}

POINT Engine::NextClick() const
{
    POINT result = {-1, -1};
    const CString& state = g_strEngineState;
    // The usual card waits for the turn to start; the variant card for its ink to clear.
    const bool bGateOpen =
        IsSet(state, kVariantCard) ? !IsSet(state, kVariantInk) : !IsSet(state, kTurnStart);
    if (bGateOpen)
        ChooseClick(result);
    return result;
}

void Engine::ChooseClick(POINT& result) const
{
    const CString& state = g_strEngineState;
    const Yslots& cells = g_slotsEngine;
    const bool bRollsRemain = !IsSet(state, kNoRollLeft);
    const bool bFirstRoll = IsSet(state, kRollMark1);
    // The options dialog may change these meanwhile: read each once.
    const bool bRollForYahtzee = g_bRollForYahtzee.load();
    const int nRollNum = g_nRollNum.load();
    // A face outside 1..6, from a hand-edited settings file, matches no die.
    const int nTargetFace = nRollNum >= 0 && nRollNum < 6 ? nRollNum + 1 : -1;

    // On the variant card a turn without a roll mark has not been rolled yet.
    if (IsSet(state, kVariantCard) && bRollsRemain && !bFirstRoll && !IsSet(state, kRollMark2))
        return;

    if (bRollForYahtzee && bRollsRemain) {
        if (!Take(nTargetFace, result))
            Take(kWild, result);
        return;
    }

    if (cells.IsOpen(Yslots::LargeStraight)) {
        const int k = CountPresent({kWild, 2, 3, 4, 5});
        if (k == 5 || (k == 4 && (HasDie(1) || HasDie(6)))) {
            result = cells[Yslots::LargeStraight];
            return;
        }
        if (k == 4) {
            if ((bFirstRoll || (HoldsStraightCore() && bRollsRemain)) &&
                HoldFirst({kWild, 2, 3, 4, 5}, result))
                return;
            if (bRollsRemain)
                return;
        }
    }

    if (cells.IsOpen(Yslots::SmallStraight) &&
        (ChooseSmallStraight({kWild, 2, 3, 4}, 1, 5, bRollsRemain, bFirstRoll, result) ||
         ChooseSmallStraight({kWild, 3, 4, 5}, 2, 6, bRollsRemain, bFirstRoll, result)))
        return;

    ChooseSetOrCell(bRollsRemain, result);
}

// One side of the small straight: run is the four values that make it, the wild die first;
// lowEnd and highEnd complete three of them to a straight. True when the call ends.
bool Engine::ChooseSmallStraight(std::initializer_list<int> run, int lowEnd, int highEnd, bool bRollsRemain,
                                 bool bFirstRoll, POINT& result)
{
    const int k = CountPresent(run);
    if (k < 3)
        return false;
    const bool bStraight = k == 4 || HasDie(lowEnd) || HasDie(highEnd);
    if (bStraight && (!g_slotsEngine.IsOpen(Yslots::LargeStraight) || !bRollsRemain)) {
        result = g_slotsEngine[Yslots::SmallStraight];
        return true;
    }
    if (k == 3 && bStraight && HoldsStraightCore() && HoldFirst({lowEnd, highEnd}, result))
        return true;
    if (bFirstRoll && HoldFirst(run, result))
        return true;
    // A straight that reaches here still has a roll left, so this is "roll for the straight".
    return bRollsRemain && HoldsStraightCore();
}

void Engine::ChooseSetOrCell(bool bRollsRemain, POINT& result)
{
    const Yslots& cells = g_slotsEngine;
    auto score = [&](int cat) { result = cells[cat]; };

    if (cells.IsOpen(Yslots::FiveOfAKind) && IsFiveOfAKind())
        return score(Yslots::FiveOfAKind);
    if (cells.IsOpen(Yslots::FullHouse) && IsFullHouse())
        return score(Yslots::FullHouse);

    if (bRollsRemain) {
        // Collect the face already kept, or else the commonest; ties go to the higher face.
        const bool bAnyHeld = CountHeld() > 0;
        int target = 0;
        int best = 0;
        for (int face = 1; face <= 6; ++face) {
            const int n = bAnyHeld ? CountHeldOf(face) : CountDice(face);
            if (n >= best) {
                best = n;
                target = face;
            }
        }
        if (Take(target, result) || Take(kWild, result) || !IsFiveOfAKind())
            return;
    }

    if (cells.IsOpen(Yslots::FourOfAKind) && IsFourOfAKind())
        return score(Yslots::FourOfAKind);
    for (int face = 6; face >= 1; --face) {
        if (cells.IsOpen(Yslots::FaceCell(face)) && CountDice(face) >= 3)
            return score(Yslots::FaceCell(face));
    }
    if (cells.IsOpen(Yslots::ThreeOfAKind) && IsThreeOfAKind())
        return score(Yslots::ThreeOfAKind);
    if (cells.IsOpen(Yslots::Chance))
        return score(Yslots::Chance);
    for (int face = 6; face >= 1; --face) {
        if (cells.IsOpen(Yslots::FaceCell(face)) && CountDice(face) >= 2)
            return score(Yslots::FaceCell(face));
    }
    for (int face = 6; face >= 2; --face) {
        if (cells.IsOpen(Yslots::FaceCell(face)) && CountDice(face) >= 1)
            return score(Yslots::FaceCell(face));
    }
    // Whatever is left, from the top of the card down (Ones first).
    for (int cat = Yslots::Ones; cat >= 0; --cat) {
        if (cells.IsOpen(cat))
            return score(cat);
    }
}

// ---- Decision and worker ------------------------------------------------------------

ActionList Engine::Decide(StateString state)
{
    if (!g_bThinking.load(std::memory_order_acquire)) {
        // Missing positions read as '.'; filled up, even an empty string differs from an emptied
        // previous state, which must force the decision.
        g_strEngineState = state + CString('.', kStateLength - state.GetLength());
        g_vecEngineDice = g_vecScreenDice;
        g_slotsEngine = g_slotsScreen;
    }
    const CString& engineState = g_strEngineState;

    static bool s_bStarted = false;
    if (!s_bStarted) {
        s_bStarted = true;
        g_strPrevState.Empty();
        g_dwDiceChangeTick = GetTickCount();
    }

    const bool bDiceChanged = DiceListChanged(g_vecEngineDice, g_vecPrevDice);
    const bool bChanged = g_strPrevState != g_strEngineState || bDiceChanged ||
                          g_slotsPrev.Differs(g_slotsEngine) || g_bSettingsChanged;

    // A button or dialog on the fresh screen wins, even while a worker thinks.
    for (int pos = kFirstFixedClick; pos <= kLastFixedClick; ++pos) {
        if (IsSet(state, pos)) {
            g_strPrevState.Empty();
            return {pos};
        }
    }

    const size_t nDice = g_vecEngineDice.size();
    if (!g_bSoloLayout) {
        if (nDice < 5)
            return {};
    } else if (nDice != 5 && !IsSet(engineState, kTurnStart) &&
               GetTickCount() - g_dwDiceChangeTick < kDiceSettleMs) {
        return {};
    }

    if (IsSet(state, kPartyGameOver)) {
        g_strPrevState.Empty();
        return {};
    }

    if (bChanged && !g_bThinking.load(std::memory_order_acquire)) {
        g_strPrevState = g_strEngineState;
        if (bDiceChanged)
            g_dwDiceChangeTick = GetTickCount();
        g_vecPrevDice = g_vecEngineDice;
        g_slotsPrev = g_slotsEngine;
        g_ptHint = {-1, -1};
        g_bSettingsChanged = false;
        g_bThinking.store(true, std::memory_order_release);
        unsigned threadId = 0;
        const uintptr_t hThread = _beginthreadex(nullptr, 0, ThinkThreadProc, this, 0, &threadId);
        if (hThread == 0 || hThread == static_cast<uintptr_t>(-1))
            g_bThinking.store(false, std::memory_order_release);
        else
            CloseHandle(reinterpret_cast<HANDLE>(hThread)); // the worker runs detached
    }

    // The flag first: only a finished worker's point may be read.
    if (g_bThinking.load(std::memory_order_acquire))
        return {};
    if (IsValid(g_ptHint))
        return {kClickHint};
    if (IsSet(engineState, kRollButton) &&
        (!IsSet(engineState, kNoRollLeft) || IsSet(engineState, kTurnStart))) {
        g_ptHint = g_ptRoll;
        return {kClickHint};
    }
    return {};
}

unsigned __stdcall Engine::ThinkThreadProc(void* pEngine)
{
    const POINT pt = static_cast<const Engine*>(pEngine)->NextClick();
    g_ptHint.x = pt.x;
    g_ptHint.y = pt.y;
    g_bThinking.store(false, std::memory_order_release);
    return 0;
}
