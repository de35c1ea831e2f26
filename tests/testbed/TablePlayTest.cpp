// Whole games on the testbed table, driven by clicks on its targets: the log must show
// legal moves only and the right final score, in every party room and single-player variant.

#include "tests/testbed/TableProcess.h"

#include "testbed/GameRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <set>
#include <sstream>

namespace {

// Log names of the score cells; CheckGameLog casts an index into this array straight to Category,
// so the order must follow that enum, and `cat >= Sixes` then means the last six names, Sixes
// through Ones.
const char* const kCategoryNames[CategoryCount] = {
    "FiveOfAKind", "Chance", "LargeStraight", "SmallStraight", "FullHouse", "FourOfAKind", "ThreeOfAKind",
    "Sixes",       "Fives",  "Fours",         "Threes",        "Twos",      "Ones"};

// Index of the log name in kCategoryNames, or -1 for a name it does not list, which CheckGameLog
// stops on with an assertion.
int CategoryOf(const std::string& name)
{
    for (int i = 0; i < CategoryCount; ++i) {
        if (name == kCategoryNames[i])
            return i;
    }
    return -1;
}

bool StartsWith(const std::string& line, const char* prefix)
{
    // A line shorter than the prefix compares unequal, so it never matches.
    return line.compare(0, std::strlen(prefix), prefix) == 0;
}

// Values listed after "dice=" in a roll line.
std::vector<int> RolledDice(const std::string& line)
{
    std::vector<int> dice;
    std::istringstream values(LogValue(line, "dice"));
    std::string value;
    // For "roll n=2 dice=3,3,5,1,6" this gives {3,3,5,1,6}; a missing dice= value gives no dice,
    // and a value std::stoi cannot read throws out of the test.
    while (std::getline(values, value, ','))
        dice.push_back(std::stoi(value));
    return dice;
}

// One die as the latest dice line reports it: its face and whether it is held.
struct ShownDie
{
    int value;
    bool held;
};

// The dice of the current screen, in the order of the table's die indexes.
std::vector<ShownDie> ShownDice(const TableProcess& table)
{
    std::vector<ShownDie> dice;
    std::istringstream words(table.Last("dice"));
    std::string word;
    // Skips the line's first word, its label.
    words >> word;
    while (words >> word) {
        int value = 0;
        char held[8] = "";
        // A word such as "4:held:…" gives {4, true}; the state stops at the next colon, and words
        // that do not parse are left out.
        if (std::sscanf(word.c_str(), "%d:%7[^:]", &value, held) == 2)
            dice.push_back({value, std::string(held) == "held"});
    }
    return dice;
}

// Scans the log from its end: the newest roll line gives this turn's roll count, while a score or
// game start line met first means the turn has not rolled yet, so 0.
int RollsThisTurn(const std::vector<std::string>& lines)
{
    for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
        if (StartsWith(*it, "roll n="))
            return std::stoi(LogValue(*it, "n"));
        if (StartsWith(*it, "score ") || StartsWith(*it, "game start"))
            return 0;
    }
    return 0;
}

// A plain player: keeps the most common face (and the wild die) for two more rolls, then
// scores the open cell that pays most.
class Player
{
public:
    // The table must outlive the player, which keeps only a reference.
    explicit Player(TableProcess& table) : m_table(table) {}

    int Clicks() const { return m_clicks; }

    // A missing target sends no click, so only hits are counted; the test compares this count with
    // the log's click lines.
    bool Click(const char* action, int arg = -1)
    {
        bool found = m_table.ClickTarget(action, arg);
        m_clicks += found ? 1 : 0;
        return found;
    }

    void ClickNowhere()
    {
        // ClickAt subtracts the same origin, so this lands at page point (3,3), which the test
        // expects to lie beside every target.
        POINT origin = m_table.PageOrigin();
        m_table.ClickAt({origin.x + 3, origin.y + 3});
        ++m_clicks;
    }

    // Takes one action per call: the first roll, a hold adjustment plus a re-roll, or, after the
    // third roll, scoring; a turn thus takes four calls.
    void PlayTurnStep()
    {
        // The Classic room's opponent plays after each of our turns; the table waits for it.
        std::vector<std::string> lines = m_table.Lines();
        // `i-- > 0` visits the last index down to 0 without wrapping; an "opponent done" line met
        // first means no opponent turn is pending.
        for (size_t i = lines.size(); i-- > 0;) {
            if (StartsWith(lines[i], "opponent done"))
                break;
            if (StartsWith(lines[i], "opponent turn")) {
                // Waits for the done line after the opponent's turn line and for the targets
                // report after it; a failed ASSERT returns only from this method, so the caller
                // checks HasFatalFailure.
                ASSERT_TRUE(m_table.WaitForEvent("opponent done", i, 5000)) << m_table.Tail(12);
                break;
            }
        }
        // Read again, since the wait may have added lines.
        int rolls = RollsThisTurn(m_table.Lines());
        if (rolls == 0) {
            // Scoring before the turn's first roll is not allowed.
            if (Click("cell")) {
                // Click counted the cell click, and the log must record that the table ignored it.
                EXPECT_EQ(m_table.Last("ignored"), "ignored cell");
            }
            ASSERT_TRUE(Click("roll"));
        } else if (rolls < 3) {
            KeepMostCommon();
            ASSERT_TRUE(Click("roll"));
        } else {
            // If a roll target were offered, Click would already have rolled, and the step still
            // goes on to score.
            EXPECT_FALSE(Click("roll")) << "a fourth roll was offered";
            ScoreBest();
        }
    }

private:
    void KeepMostCommon()
    {
        std::vector<ShownDie> dice = ShownDice(m_table);
        // Indexed by face, so counts[0] stays unused.
        int counts[7] = {};
        for (const ShownDie& die : dice) {
            if (die.value >= 1 && die.value <= 6)
                ++counts[die.value];
        }
        // max_element returns the first largest count, so ties go to the lower face: for 2,5,5,2,3
        // both 2 and 5 count twice and 2 is kept; with no face from 1 to 6, face 1 is chosen.
        int best = static_cast<int>(std::max_element(counts + 1, counts + 7) - counts);
        for (int i = 0; i < static_cast<int>(dice.size()); ++i) {
            bool keep = dice[i].value == best || dice[i].value == kWildDie;
            // A die is clicked only when its hold state differs from the wanted one, relying on a
            // click to flip it.
            if (keep != dice[i].held) {
                ASSERT_TRUE(Click("die", i));
            }
        }
    }

    // Rates each cell target with ScoreFor on the shown dice, treating every cell target as an
    // open cell, and clicks the best.
    void ScoreBest()
    {
        std::vector<int> values;
        for (const ShownDie& die : ShownDice(m_table))
            values.push_back(die.value);
        // Starting at -1 lets a cell worth 0 win; the strict > below keeps the first target on
        // ties.
        int bestCell = -1, bestPoints = -1;
        for (const TableTarget& target : m_table.Targets()) {
            if (target.action != "cell")
                continue;
            int points = ScoreFor(static_cast<Category>(target.arg), values);
            if (points > bestPoints) {
                bestPoints = points;
                bestCell = target.arg;
            }
        }
        ASSERT_GE(bestCell, 0) << "no open cell at the end of a turn";
        ASSERT_TRUE(Click("cell", bestCell));
    }

    TableProcess& m_table;
    int m_clicks = 0;
};

// Replays the log of one game and checks every move against the rules.
void CheckGameLog(const std::vector<std::string>& lines, int expectedCells)
{
    // Replay state: the dice of the latest roll, the cells scored so far, this turn's roll count,
    // the running total and the upper-section total.
    std::vector<int> dice;
    std::set<int> scored;
    int rolls = 0, sum = 0, upper = 0;
    bool over = false;
    for (const std::string& line : lines) {
        if (StartsWith(line, "roll n=")) {
            // Roll numbers must run 1, 2, 3 within a turn; a score line resets the count to 0.
            EXPECT_EQ(std::stoi(LogValue(line, "n")), rolls + 1) << line;
            rolls = std::stoi(LogValue(line, "n"));
            EXPECT_LE(rolls, 3) << line;
            dice = RolledDice(line);
            EXPECT_EQ(dice.size(), 5u) << line;
        } else if (StartsWith(line, "hold ") || StartsWith(line, "release ")) {
            EXPECT_GE(rolls, 1) << "a die moved before the turn's first roll";
        } else if (StartsWith(line, "score ")) {
            int cat = CategoryOf(LogValue(line, "cell"));
            ASSERT_GE(cat, 0) << line;
            EXPECT_GE(rolls, 1) << "scored before rolling: " << line;
            EXPECT_TRUE(scored.insert(cat).second) << "cell scored twice: " << line;
            int points = std::stoi(LogValue(line, "points"));
            // Points are checked against the last roll's dice; hold lines do not change the
            // values.
            EXPECT_EQ(points, ScoreFor(static_cast<Category>(cat), dice)) << line;
            sum += points;
            // Ones through Sixes form the upper section.
            if (cat >= Sixes)
                upper += points;
            rolls = 0;
        } else if (StartsWith(line, "game over")) {
            over = true;
            // The upper cells earn 35 more once they reach 63: an upper total of 65 gives 35, and
            // 62 gives 0.
            int bonus = upper >= 63 ? 35 : 0;
            EXPECT_EQ(std::stoi(LogValue(line, "score")), sum + bonus);
            EXPECT_EQ(std::stoi(LogValue(line, "tokens")), sum + bonus);
        }
    }
    EXPECT_TRUE(over);
    // Each expected cell must be scored exactly once; the Classic room's card holds 6.
    EXPECT_EQ(static_cast<int>(scored.size()), expectedCells);
}

// One parametrised game: the table's arguments, whether it starts through the party-room buttons
// or the single-player play button, and how many cells its card has.
struct GameCase
{
    const char* arguments;
    bool party;
    int cells;
};

class TablePlayTest : public ::testing::TestWithParam<GameCase>
{
};

TEST_P(TablePlayTest, WholeGameHasLegalMovesAndTheRightScore)
{
    const GameCase& game = GetParam();
    TableProcess table;
    ASSERT_TRUE(table.Start(game.arguments));
    Player player(table);
    if (game.party) {
        ASSERT_TRUE(player.Click("join"));
        ASSERT_TRUE(player.Click("notice-ok"));
        ASSERT_TRUE(player.Click("start-game"));
    } else {
        ASSERT_TRUE(player.Click("play"));
    }
    // A click beside every target is logged and changes nothing.
    size_t before = table.Lines().size();
    player.ClickNowhere();
    std::vector<std::string> after = table.Lines();
    // The click is sent synchronously, so its single log line is already written.
    ASSERT_EQ(after.size(), before + 1);
    EXPECT_NE(after.back().find("target=none"), std::string::npos);

    // A turn takes four steps, so 13 turns need 52; the bound of 200 ends a game that stalls.
    for (int step = 0; step < 200 && table.Last("game over").empty(); ++step) {
        player.PlayTurnStep();
        // An ASSERT inside PlayTurnStep only leaves that method, so the test stops here.
        if (HasFatalFailure())
            return;
    }
    std::vector<std::string> lines = table.Lines();
    CheckGameLog(lines, game.cells);
    int clickLines = static_cast<int>(std::count_if(
        lines.begin(), lines.end(), [](const std::string& line) { return StartsWith(line, "click "); }));
    // The count includes the start-up clicks and the click beside the targets.
    EXPECT_EQ(clickLines, player.Clicks());

    // The buttons after the end lead to the next game.
    const std::vector<std::pair<const char*, const char*>> kNextGame =
        game.party ? std::vector<std::pair<const char*, const char*>>{{"table-ok", "new-game"},
                                                                      {"new-game", "table-idle"},
                                                                      {"start-game", "playing"}}
                   : std::vector<std::pair<const char*, const char*>>{{"play-again", "solo-continue"},
                                                                      {"continue", "solo-menu"},
                                                                      {"variant", "solo-play"},
                                                                      {"play", "solo-dice"}};
    for (const auto& step : kNextGame) {
        ASSERT_TRUE(player.Click(step.first)) << step.first;
        // Each button must lead to the named screen.
        EXPECT_EQ(LogValue(table.Last("screen "), "name"), step.second);
    }
    lines = table.Lines();
    // The first game and the one just started.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) { return StartsWith(line, "game start"); }),
              2);
    // The cells line holds its label and then one word per cell, so 13 cells give 14 words.
    std::istringstream cells(table.Last("cells"));
    EXPECT_EQ(std::distance(std::istream_iterator<std::string>(cells), std::istream_iterator<std::string>()),
              game.cells + 1)
        << "the next game starts with a clean card";
}

// SendInput goes to the window with the keyboard focus, so the test brings the frame to the front
// first.
void SendKey(WORD key, bool up)
{
    INPUT input = {};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    SendInput(1, &input, sizeof(input));
}

TEST(TableWindowTest, TakesTheZoomKeyAndLaysThePageOutAgainWhenResized)
{
    TableProcess table;
    ASSERT_TRUE(table.Start("--room regular --size 1000,760"));
    SetForegroundWindow(table.Frame());
    size_t lines = table.Lines().size();
    SendKey(VK_CONTROL, false);
    SendKey('0', false);
    SendKey('0', true);
    SendKey(VK_CONTROL, true);
    // Only lines after the count taken before the keys count.
    EXPECT_TRUE(table.WaitFor("zoom reset", lines, 5000));

    // The reader's resize: the frame grows or shrinks by what the page lacks of 848 x 600.
    RECT frame, page;
    GetWindowRect(table.Frame(), &frame);
    GetWindowRect(table.Page(), &page);
    POINT anchorBefore = {};
    std::sscanf(LogValue(table.Last("screen "), "anchor").c_str(), "%ld,%ld", &anchorBefore.x,
                &anchorBefore.y);
    // Keeps the frame's border around the page: a 1000-wide frame holding a 984-wide page gets 16
    // + 848 = 864.
    int width = (frame.right - frame.left) - (page.right - page.left) + 848;
    int height = (frame.bottom - frame.top) - (page.bottom - page.top) + 600;
    lines = table.Lines().size();
    // SWP_NOMOVE keeps the top-left corner, so only the size changes.
    SetWindowPos(table.Frame(), nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOOWNERZORDER);
    ASSERT_TRUE(table.WaitFor("page size=848,600", lines, 5000));
    GetWindowRect(table.Page(), &page);
    EXPECT_EQ(page.right - page.left, 848);
    EXPECT_EQ(page.bottom - page.top, 600);
    // The game stays centred across the page.
    POINT anchorAfter = {};
    std::sscanf(LogValue(table.Last("screen "), "anchor").c_str(), "%ld,%ld", &anchorAfter.x, &anchorAfter.y);
    // The anchor moves left by half the width lost, e.g. (1000 − 864) / 2 = 68; the tolerance of 1
    // allows for rounding when the loss is odd.
    EXPECT_NEAR(anchorBefore.x - anchorAfter.x, ((frame.right - frame.left) - width) / 2, 1);
    EXPECT_EQ(anchorAfter.y, anchorBefore.y);
}

// Each case has its own seed; the Classic room adds an opponent delay and has a 6-cell card.
INSTANTIATE_TEST_SUITE_P(RoomsAndVariants, TablePlayTest,
                         ::testing::Values(GameCase{"--room regular --seed 11", true, 13},
                                           GameCase{"--room fast --seed 12", true, 13},
                                           GameCase{"--room wild --seed 13", true, 13},
                                           GameCase{"--room classic --seed 14 --opponent-ms 20", true, 6},
                                           GameCase{"--solo classic --seed 15", false, 13},
                                           GameCase{"--solo tournament --seed 16", false, 13},
                                           GameCase{"--solo challenge --seed 17", false, 13}));

} // namespace
