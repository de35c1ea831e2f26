/*
 * Runs the table's state machine. Apply maps each clicked action either to a screen switch or to
 * StartGame, Roll, ToggleDie or Score, and returns false whenever the current state refuses it.
 * Whether a game is single-player is read from the screen, since IsSolo compares it with the first
 * solo screen, so the card type and wild dice depend on the screen as well as the room. A turn
 * allows at most three rolls; scoring fills one open cell, clears the holds and the roll count,
 * and ends the game once the card is complete. A party game on the variant card then hands play to
 * the opponent until EndOpponentTurn.
 */
#include "testbed/TableGame.h"

#include <algorithm>
#include <numeric>

namespace {

// Indexed by the category's integer value. CategoryName guards the index, so kNoCategory and any
// value outside 0 to CategoryCount - 1 never reach this table.
const char* const kCategoryNames[CategoryCount] = {
    "FiveOfAKind", "Chance", "LargeStraight", "SmallStraight", "FullHouse", "FourOfAKind", "ThreeOfAKind",
    "Sixes",       "Fives",  "Fours",         "Threes",        "Twos",      "Ones"};

} // namespace

const char* CategoryName(int category)
{
    return category >= 0 && category < CategoryCount ? kCategoryNames[category] : "none";
}

const char* ScreenName(Screen screen)
{
    switch (screen) {
    case Screen::Lobby:
        return "lobby";
    case Screen::RoomNotice:
        return "room-notice";
    case Screen::TableIdle:
        return "table-idle";
    case Screen::Playing:
        return "playing";
    case Screen::TableOver:
        return "table-over";
    case Screen::NewGame:
        return "new-game";
    case Screen::SoloWelcome:
        return "solo-welcome";
    case Screen::SoloMenu:
        return "solo-menu";
    case Screen::SoloPlay:
        return "solo-play";
    case Screen::SoloDice:
        return "solo-dice";
    case Screen::SoloResult:
        return "solo-result";
    case Screen::SoloContinue:
        return "solo-continue";
    }
    // Reached only by a value outside the declared screens.
    return "";
}

// m_card is built with a placeholder first and replaced at the end, because IsVariantCard reads
// m_screen through IsSolo and m_screen has no value until the branch below sets it. Die i starts
// showing i + 1 on spot 3i.
TableGame::TableGame(const TableOptions& options, EventLog& log)
    : m_log(log), m_room(options.room), m_variant(options.variant), m_roller(options.seed),
      m_spotRandom(options.seed ^ 0x5eed5eedu), m_dice(5), m_card(false)
{
    for (int i = 0; i < 5; ++i) {
        m_dice[i].value = i + 1;
        m_dice[i].spot = i * 3;
    }
    if (!options.solo)
        m_screen = Screen::Lobby;
    else
        m_screen = options.soloMenu ? Screen::SoloWelcome : Screen::SoloPlay;
    m_card = ScoreCard(IsVariantCard());
}

// Wild dice come from the Challenge variant when single-player, or from the Wild room otherwise;
// Roll passes this to the roller every time.
bool TableGame::WildDice() const
{
    return IsSolo() ? m_variant == SoloVariant::Challenge : m_room == Room::Wild;
}

// Always reports a change, so each screen-only action in Apply is followed by a repaint.
bool TableGame::Switch(Screen screen)
{
    m_screen = screen;
    return true;
}

bool TableGame::Apply(Action action, int arg)
{
    switch (action) {
    case Action::Join:
        return Switch(Screen::RoomNotice);
    case Action::NoticeOk:
        return Switch(Screen::TableIdle);
    case Action::StartGame:
    case Action::Play:
        StartGame();
        return true;
    case Action::Roll:
        return Roll();
    case Action::ToggleDie:
        return ToggleDie(arg);
    case Action::Score:
        return Score(static_cast<Category>(arg));
    case Action::TableOk:
        return Switch(Screen::NewGame);
    case Action::NewGame:
        // The table is laid for the next game: a clean card.
        m_card = ScoreCard(IsVariantCard());
        m_lastScored = kNoCategory;
        return Switch(Screen::TableIdle);
    case Action::SoloStart:
    case Action::Continue:
        return Switch(Screen::SoloMenu);
    // arg is the variant value that the menu buttons put into their targets.
    case Action::ChooseVariant:
        m_variant = static_cast<SoloVariant>(arg);
        m_log.Line("variant %s", VariantName(m_variant));
        return Switch(Screen::SoloPlay);
    case Action::PlayAgain:
        return Switch(Screen::SoloContinue);
    }
    // Only an action outside the cases above lands here.
    return false;
}

void TableGame::StartGame()
{
    bool solo = IsSolo();
    // IsSolo was read before this assignment. Both possible screens keep the same side of the solo
    // boundary, so IsVariantCard below still answers for the same kind of game.
    m_screen = solo ? Screen::SoloDice : Screen::Playing;
    m_card = ScoreCard(IsVariantCard());
    m_rolls = 0;
    m_lastScored = kNoCategory;
    m_opponentTurn = false;
    for (TableDie& die : m_dice)
        die.held = false;
    // Single-player dice leave the table between turns; party dice stay where they fell.
    m_diceOnTable = !solo;
    m_log.Line("game start %s %s", solo ? "solo" : "party", solo ? VariantName(m_variant) : RoomName(m_room));
    // The party rooms with the usual card deal the first roll with the start of the game:
    // their turn-start mark is the last scored cell, which the first turn does not have.
    if (!solo && !IsVariantCard())
        Roll();
}

bool TableGame::CanPlay() const
{
    return (m_screen == Screen::Playing || m_screen == Screen::SoloDice) && !m_opponentTurn;
}

bool TableGame::Roll()
{
    // No roll is allowed outside a turn, during the opponent's turn, or after the third roll of
    // the turn.
    if (!CanPlay() || m_rolls >= 3)
        return false;
    std::vector<int> values;
    std::vector<bool> held;
    for (const TableDie& die : m_dice) {
        values.push_back(die.value);
        held.push_back(die.held);
    }
    m_roller.Reroll(values, held, WildDice());

    // Free dice land on distinct places that no held die keeps for its return.
    std::vector<int> spots(kRollSpots);
    // There are 16 places and five dice, so at most five places are removed for held dice. At
    // least 11 remain, which keeps spots[next] in range for the free dice.
    std::iota(spots.begin(), spots.end(), 0);
    std::shuffle(spots.begin(), spots.end(), m_spotRandom);
    for (const TableDie& die : m_dice) {
        if (die.held)
            spots.erase(std::remove(spots.begin(), spots.end(), die.spot), spots.end());
    }
    size_t next = 0;
    std::string text;
    for (size_t i = 0; i < m_dice.size(); ++i) {
        m_dice[i].value = values[i];
        if (!m_dice[i].held)
            m_dice[i].spot = spots[next++];
        text += (i ? "," : "") + std::to_string(values[i]);
    }
    ++m_rolls;
    m_diceOnTable = true;
    // On the usual card, the last-scored mark lasts only until the next roll; on the variant card
    // it stays.
    if (!IsVariantCard())
        m_lastScored = kNoCategory;
    m_log.Line("roll n=%d dice=%s", m_rolls, text.c_str());
    return true;
}

bool TableGame::ToggleDie(int index)
{
    // Holding or releasing needs a roll this turn and the index of an existing die.
    if (!CanPlay() || m_rolls == 0 || index < 0 || index >= static_cast<int>(m_dice.size()))
        return false;
    TableDie& die = m_dice[index];
    die.held = !die.held;
    m_log.Line("%s die=%d value=%d", die.held ? "hold" : "release", index, die.value);
    return true;
}

bool TableGame::Score(Category cat)
{
    // Scoring needs at least one roll this turn and a cell that is still open. The points come
    // from all five dice as they stand, held or not.
    if (!CanPlay() || m_rolls == 0 || !m_card.IsOpen(cat))
        return false;
    std::vector<int> values;
    for (const TableDie& die : m_dice)
        values.push_back(die.value);
    int points = ScoreFor(cat, values);
    m_card.Fill(cat, points);
    m_lastScored = cat;
    m_rolls = 0;
    for (TableDie& die : m_dice)
        die.held = false;
    m_log.Line("score cell=%s points=%d total=%d", CategoryName(cat), points, m_card.Total());
    // A complete card ends the game. Otherwise a solo game clears the dice from the table for the
    // next turn, and a party game on the variant card blocks play through CanPlay until
    // EndOpponentTurn. Other party rooms carry on directly.
    if (m_card.Complete()) {
        EndGame();
    } else if (IsSolo()) {
        m_diceOnTable = false;
    } else if (IsVariantCard()) {
        m_opponentTurn = true;
        m_log.Line("opponent turn");
    }
    return true;
}

void TableGame::EndOpponentTurn()
{
    // Does nothing unless the opponent's turn is on, so a late call changes nothing.
    if (!m_opponentTurn)
        return;
    m_opponentTurn = false;
    m_log.Line("opponent done");
}

void TableGame::EndGame()
{
    // The games-played count also alternates several sprites in the layouts, so each finished game
    // flips them.
    ++m_gamesPlayed;
    m_finalScore = m_card.Total();
    m_diceOnTable = false;
    m_screen = IsSolo() ? Screen::SoloResult : Screen::TableOver;
    // A party game pays its score out in tokens.
    m_log.Line("game over score=%d tokens=%d", m_finalScore, m_finalScore);
}
