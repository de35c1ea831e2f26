/*
 * Drives Engine::NextClick over hand-built tables and checks the point it returns. Run loads the
 * engine globals: the dice from MakeDice, the open cells, the state string and the roll-for-a-face
 * option. It then asks a newly constructed Engine for one click. Each Case carries an Expect,
 * which ExpectedPoint turns into DiePoint, CellPoint or (-1, -1) for no click. TearDown restores
 * the option globals after each test, and a seeded random test checks broad guarantees over 3000
 * generated tables.
 */
#include <gtest/gtest.h>

#include <climits>
#include <random>

#include "engine/Engine.h"
#include "engine/Globals.h"
#include "settings/Globals.h"
#include "tests/engine/EngineTestTable.h"

namespace {

// What a case expects: no click, a click on die i of the list, or a click on a cell.
struct Expect
{
    // None expects (-1, -1); Die and Cell read index as a position in the dice list or as a
    // category.
    enum Kind
    {
        None,
        Die,
        Cell
    } kind;
    int index;
};

// Short constructors keep the case table on one line per case.
Expect None()
{
    return {Expect::None, 0};
}
Expect Die(int i)
{
    return {Expect::Die, i};
}
Expect Cell(int cat)
{
    return {Expect::Cell, cat};
}

// Maps an expectation to the exact point the engine should return, using the same layout as
// MakeDice and the cell helpers.
POINT ExpectedPoint(const Expect& e)
{
    switch (e.kind) {
    case Expect::Die:
        return DiePoint(e.index);
    case Expect::Cell:
        return CellPoint(e.index);
    default:
        return {-1, -1};
    }
}

struct Case
{
    const char* name;
    const char* dice;
    Yslots cells;
    // Positions set to 'X' in the state string through MakeState.
    std::initializer_list<int> state;
    Expect expect;
    int nRollForFace = 0; // 0: the option is off
};

class Strategy : public ::testing::Test
{
protected:
    void TearDown() override
    {
        // Run sets both option globals, so resetting them here keeps a roll-for-face case from
        // leaking into later tests.
        g_bRollForYahtzee = false;
        g_nRollNum = 5;
    }

    static POINT Run(const char* dice, const Yslots& cells, const CString& state, int nRollForFace = 0)
    {
        g_vecEngineDice = MakeDice(dice);
        g_slotsEngine = cells;
        g_strEngineState = state;
        // nRollForFace is a face 1..6 and g_nRollNum holds it less one, so 6 becomes 5; with the
        // option off g_nRollNum is 5.
        g_bRollForYahtzee = nRollForFace != 0;
        g_nRollNum = nRollForFace ? nRollForFace - 1 : 5;
        return Engine().NextClick();
    }
};

// Indices into the 38-position state string that MakeState marks with 'X'.
const int kNoRollLeft = 30;
const int kRollMark2 = 31;
const int kTurnStart = 34;
const int kRollMark1 = 35;
const int kVariantCard = 36;
const int kVariantInk = 37;

} // namespace

TEST_F(Strategy, ChoosesTheClickOfTheFixedRules)
{
    using Y = Yslots;
    const Yslots all = AllCellsOpen();
    // Each row gives the name, dice, open cells, marked state positions, expected click and, in
    // the roll-for-sixes rows, the face 6. In "held 2 skipped, 3 next", "3455|2" puts the free 3
    // at index 0 and the held 2 at index 4, so Die(0) means (100, 400).
    const Case cases[] = {
        {"large straight at once", "12345", all, {}, Cell(Y::LargeStraight)},
        {"large straight on the last roll", "12345", all, {kNoRollLeft}, Cell(Y::LargeStraight)},
        {"wild die completes 3456", "W3456", all, {kRollMark1}, Cell(Y::LargeStraight)},
        {"first roll holds the 2", "23455", all, {kRollMark1}, Die(0)},
        {"held 2 skipped, 3 next", "3455|2", all, {kRollMark1}, Die(0)},
        {"run of four held: roll", "5|2345", all, {kRollMark2}, None()},
        {"core held: hold the 5", "55|W34", all, {kRollMark2}, Die(0)},
        {"four of a run, no roll: small", "55|W34", all, {kNoRollLeft}, Cell(Y::SmallStraight)},
        {"small straight, large filled", "12346", AllOpenBut({Y::LargeStraight}), {}, Cell(Y::SmallStraight)},
        {"no core held: collect sixes", "12346", all, {}, Die(4)},
        {"low side of three, first roll", "22346", all, {kRollMark1}, Die(0)},
        {"wild run of four, no roll", "W2344", all, {kNoRollLeft}, Cell(Y::SmallStraight)},
        {"high side waits for a roll", "34566", all, {}, Die(3)},
        {"high side on the last roll", "34566", all, {kNoRollLeft}, Cell(Y::SmallStraight)},
        {"core held: hold the low end", "16|234", all, {kRollMark2}, Die(0)},
        {"1234 held: roll for the 5", "6|2341", all, {kRollMark2}, None()},
        {"roll for sixes: take the 6", "23456", all, {}, Die(4), 6},
        {"roll for sixes: take the wild", "1234W", all, {}, Die(4), 6},
        {"roll for sixes: a free 6 beside a held one", "|6|6W45", all, {}, Die(1), 6},
        {"roll for sixes: nothing to take", "12345", all, {}, None(), 6},
        {"roll for sixes ends with the rolls", "12345", all, {kNoRollLeft}, Cell(Y::LargeStraight), 6},
        {"chance before a zero",
         "11236",
         MakeCells({Y::Chance, Y::FiveOfAKind}),
         {kNoRollLeft},
         Cell(Y::Chance)},
        {"five of a kind scored with zero",
         "11236",
         MakeCells({Y::FiveOfAKind}),
         {kNoRollLeft},
         Cell(Y::FiveOfAKind)},
        {"card full", "11236", Yslots(), {kNoRollLeft}, None()},
        {"two pairs: the higher pair", "22551", AllOpenBut({Y::FullHouse}), {}, Die(2)},
        {"held pair decides the face", "555|33", AllOpenBut({Y::FullHouse}), {}, None()},
        {"only the wild die held: sixes", "1236|W", all, {}, Die(3)},
        {"five of a kind held", "|44444", all, {}, Cell(Y::FiveOfAKind)},
        {"five of a kind, its cell filled", "|44444", AllOpenBut({Y::FiveOfAKind}), {}, Cell(Y::FourOfAKind)},
        {"four and the wild die", "6666W", AllOpenBut({Y::FiveOfAKind}), {kNoRollLeft}, Cell(Y::FourOfAKind)},
        {"three and the wild die is a full house", "6661W", all, {kNoRollLeft}, Cell(Y::FullHouse)},
        {"three sixes", "66614", all, {kNoRollLeft}, Cell(Y::Sixes)},
        {"the wild die is no five", "5W122", MakeCells({Y::Fives, Y::Twos}), {kNoRollLeft}, Cell(Y::Twos)},
        {"one five", "5W123", MakeCells({Y::Fives, Y::Ones}), {kNoRollLeft}, Cell(Y::Fives)},
        {"last resort from the top",
         "22346",
         MakeCells({Y::Ones, Y::FourOfAKind}),
         {kNoRollLeft},
         Cell(Y::Ones)},
        {"last resort below the uppers",
         "22346",
         MakeCells({Y::LargeStraight, Y::FourOfAKind}),
         {kNoRollLeft},
         Cell(Y::FourOfAKind)},
        {"turn start", "12345", all, {kTurnStart}, None()},
        {"variant card, no roll mark", "12345", all, {kVariantCard}, None()},
        {"variant card, roll mark 1", "12345", all, {kVariantCard, kRollMark1}, Cell(Y::LargeStraight)},
        {"variant card, roll mark 2", "12345", all, {kVariantCard, kRollMark2}, Cell(Y::LargeStraight)},
        {"variant card ignores turn start",
         "12345",
         all,
         {kVariantCard, kRollMark1, kTurnStart},
         Cell(Y::LargeStraight)},
        {"variant card with ink", "12345", all, {kVariantCard, kRollMark1, kVariantInk}, None()},
    };
    for (const Case& c : cases) {
        const POINT got = Run(c.dice, c.cells, MakeState(c.state), c.nRollForFace);
        const POINT want = ExpectedPoint(c.expect);
        // Points are compared field by field, and the message prints both on a mismatch.
        EXPECT_TRUE(got.x == want.x && got.y == want.y)
            << c.name << ": got (" << got.x << "," << got.y << "), want (" << want.x << "," << want.y << ")";
    }
}

// A hand-edited rollnum outside 0..5 names no face, so only the wild die is taken.
TEST_F(Strategy, RollNumberOutsideTheFacesTakesOnlyTheWildDie)
{
    // In "1234W" the wild die is the fifth entry, index 4.
    const POINT wild = DiePoint(4);
    // Covers the first values past each end of 0..5 and both int extremes.
    for (int nRollNum : {INT_MAX, 6, -1, INT_MIN}) {
        g_vecEngineDice = MakeDice("1234W");
        g_slotsEngine = AllCellsOpen();
        g_strEngineState = MakeState({});
        g_bRollForYahtzee = true;
        g_nRollNum = nRollNum;
        const POINT got = Engine().NextClick();
        EXPECT_TRUE(got.x == wild.x && got.y == wild.y) << nRollNum;
    }
}

// A state string shorter than the 38 positions reads as '.' where it ends.
TEST_F(Strategy, ShortStateReadsAsUnset)
{
    const Yslots all = AllCellsOpen();
    for (const char* dice : {"12345", "22551", "23455", "|44444"}) {
        // The answer for a full-length all-'.' state is the reference that each shorter string
        // must match.
        const POINT full = Run(dice, all, MakeState({}));
        // Lengths 0, 20 and 37 cover empty, mid-length and one short of the 38 positions.
        for (const CString& shorter : {CString(), CString('.', 20), CString('.', 37)}) {
            const POINT got = Run(dice, all, shorter);
            EXPECT_TRUE(got.x == full.x && got.y == full.y) << dice << " / " << shorter.GetLength();
        }
    }
}

// Random tables against the two promises that hold whatever the dice: on the last roll a cell
// is always scored while one is open, and while rolls remain only a straight, a full house or
// five of a kind is scored (any cell once five of a kind is collected), or a free die is held.
TEST_F(Strategy, KeepsItsPromisesOnRandomTables)
{
    // A fixed seed draws the same 3000 tables on every run, so a failure reproduces.
    std::mt19937 rng(20261212);
    std::uniform_int_distribution<int> face(1, 6);
    std::bernoulli_distribution coin(0.5);
    std::bernoulli_distribution wild(0.3);
    // Mid-turn states cycle with round % 3: none, roll mark 1, roll mark 2.
    const std::initializer_list<int> midTurnStates[] = {{}, {kRollMark1}, {kRollMark2}};
    for (int round = 0; round < 3000; ++round) {
        // Faces and held flags at random; the fifth die is now and then the wild die.
        std::string dice;
        for (int i = 0; i < 5; ++i) {
            // Only the fifth die can become the wild die, with probability 0.3.
            const char ch = i == 4 && wild(rng) ? 'W' : char('0' + face(rng));
            // Wrapping a die in '|' on both sides holds only that die and leaves the next one
            // free: "3|5|W" holds just the 5.
            dice += coin(rng) ? std::string("|") + ch + "|" : std::string(1, ch);
        }
        Yslots cells;
        bool bAnyOpen = false;
        for (int cat = 0; cat < Yslots::CategoryCount; ++cat) {
            // Each cell opens with probability one half; bAnyOpen records whether any did, since
            // an all-closed card is a possible draw.
            if (coin(rng)) {
                cells[cat] = CellPoint(cat);
                bAnyOpen = true;
            }
        }

        // On the last roll the click must land on an open cell exactly when one exists, and
        // otherwise must be (-1, -1).
        const POINT last = Run(dice.c_str(), cells, MakeState({kNoRollLeft}));
        bool bScored = false;
        for (int cat = 0; cat < Yslots::CategoryCount; ++cat)
            bScored |= cells.IsOpen(cat) && last.x == cells[cat].x && last.y == cells[cat].y;
        EXPECT_EQ(bScored, bAnyOpen) << dice;
        EXPECT_TRUE(bScored || last.x == -1) << dice;

        const POINT mid = Run(dice.c_str(), cells, MakeState(midTurnStates[round % 3]));
        // A mid-turn answer of no click makes no promise to check, so the round ends here.
        if (mid.x == -1)
            continue;
        bool bFreeDie = false;
        for (const Dice& die : g_vecEngineDice)
            bFreeDie |= !die.held && die.x == mid.x && die.y == mid.y;
        // Every CellPoint has x = 300, so y alone picks out one of the four categories that may be
        // scored while rolls remain.
        const bool bRollCell =
            mid.x == CellPoint(0).x &&
            (mid.y == CellPoint(Yslots::LargeStraight).y || mid.y == CellPoint(Yslots::SmallStraight).y ||
             mid.y == CellPoint(Yslots::FullHouse).y || mid.y == CellPoint(Yslots::FiveOfAKind).y);
        // IsFiveOfAKind reads this round's dice from g_vecEngineDice and covers the case where any
        // cell may be taken.
        EXPECT_TRUE(bFreeDie || bRollCell || Engine::IsFiveOfAKind()) << dice;
    }
}
