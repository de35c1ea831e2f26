// The table's game without its window: what each click does on each screen, which clicks
// the rules refuse, and the command line.

#include "testbed/TableGame.h"

#include <gtest/gtest.h>

namespace {

// A fixed seed of 7 makes each game's dice the same on every run; soloMenu off skips the
// single-player menu.
TableOptions Options(bool solo, Room room = Room::Regular)
{
    TableOptions options;
    options.solo = solo;
    options.soloMenu = false;
    options.room = room;
    options.seed = 7;
    return options;
}

// A game that has reached its table, ready to play.
struct PartyGame
{
    // Join, NoticeOk and StartGame take a fresh game from the lobby to play, the path
    // PartyScreensFollowEachOther checks step by step.
    explicit PartyGame(Room room) : options(Options(false, room)), game(options, log)
    {
        game.Apply(Action::Join, 0);
        game.Apply(Action::NoticeOk, 0);
        game.Apply(Action::StartGame, 0);
    }
    // Declared before game so they are built before game's constructor receives them; reordering
    // these members would hand it unbuilt objects.
    TableOptions options;
    EventLog log; // never opened: writes nothing
    TableGame game;
};

TEST(TableGameTest, PartyScreensFollowEachOther)
{
    TableOptions options = Options(false);
    EventLog log;
    TableGame game(options, log);
    const struct
    {
        Action action;
        Screen after;
    } kSteps[] = {{Action::Join, Screen::RoomNotice},
                  {Action::NoticeOk, Screen::TableIdle},
                  {Action::StartGame, Screen::Playing}};
    // A party game begins in the lobby.
    EXPECT_EQ(game.GetScreen(), Screen::Lobby);
    for (const auto& step : kSteps) {
        // Each step must be accepted and move to the next screen.
        EXPECT_TRUE(game.Apply(step.action, 0));
        EXPECT_EQ(game.GetScreen(), step.after);
    }
}

TEST(TableGameTest, UsualPartyGameDealsTheFirstRollButClassicWaitsForIt)
{
    PartyGame regular(Room::Regular);
    // Starting a regular game deals the first roll, so one roll is already used.
    EXPECT_EQ(regular.game.Rolls(), 1);
    EXPECT_TRUE(regular.game.DiceOnTable());
    PartyGame classic(Room::Classic);
    // Classic starts with no roll and a card without the upper cells.
    EXPECT_EQ(classic.game.Rolls(), 0);
    EXPECT_TRUE(classic.game.IsVariantCard());
    EXPECT_TRUE(classic.game.Card().Has(FullHouse));
    EXPECT_FALSE(classic.game.Card().Has(Ones));
}

TEST(TableGameTest, RefusedClicksChangeNothing)
{
    // Each case brings a fresh party game (its first roll dealt) to a moment by rolling,
    // scoring Ones and rolling again as asked, then tries a click the rules refuse there.
    const struct
    {
        const char* name;
        int rolls;
        bool scoreOnes;
        bool rollAfterScore;
        Action action;
        int arg;
    } kCases[] = {
        {"fourth roll", 2, false, false, Action::Roll, 0},
        {"score before the turn's first roll", 0, true, false, Action::Score, Chance},
        {"hold before the turn's first roll", 0, true, false, Action::ToggleDie, 0},
        {"score a filled cell", 0, true, true, Action::Score, Ones},
        {"die index out of range", 0, false, false, Action::ToggleDie, 5},
    };
    // A fresh game per case, so no case inherits another's rolls or card.
    for (const auto& test : kCases) {
        SCOPED_TRACE(test.name);
        PartyGame party(Room::Regular);
        TableGame& game = party.game;
        // Example: the dealt roll plus 2 more makes 3, so the "fourth roll" case's Roll is
        // refused.
        for (int i = 0; i < test.rolls; ++i)
            ASSERT_TRUE(game.Apply(Action::Roll, 0));
        // Scoring ends the turn and leaves no roll, which sets up the two "before the turn's first
        // roll" cases.
        if (test.scoreOnes) {
            ASSERT_TRUE(game.Apply(Action::Score, Ones));
        }
        if (test.rollAfterScore) {
            ASSERT_TRUE(game.Apply(Action::Roll, 0));
        }
        // Rolls, total and dice are taken before the refused click, then compared after it.
        int rolls = game.Rolls();
        int total = game.Card().Total();
        std::vector<TableDie> dice = game.Dice();
        EXPECT_FALSE(game.Apply(test.action, test.arg));
        EXPECT_EQ(game.Rolls(), rolls);
        EXPECT_EQ(game.Card().Total(), total);
        for (size_t i = 0; i < dice.size(); ++i) {
            EXPECT_EQ(game.Dice()[i].value, dice[i].value);
            EXPECT_EQ(game.Dice()[i].held, dice[i].held);
        }
    }
}

TEST(TableGameTest, HeldDiceKeepTheirValuesAcrossRolls)
{
    PartyGame party(Room::Regular);
    TableGame& game = party.game;
    // Holding dice 1 and 3 after the dealt roll; the next two rolls bring the count to 3.
    ASSERT_TRUE(game.Apply(Action::ToggleDie, 1));
    ASSERT_TRUE(game.Apply(Action::ToggleDie, 3));
    int one = game.Dice()[1].value, three = game.Dice()[3].value;
    for (int roll = 2; roll <= 3; ++roll) {
        ASSERT_TRUE(game.Apply(Action::Roll, 0));
        EXPECT_EQ(game.Dice()[1].value, one);
        EXPECT_EQ(game.Dice()[3].value, three);
    }
    // Scoring gives every die back for the next turn and marks the scored cell.
    ASSERT_TRUE(game.Apply(Action::Score, Chance));
    EXPECT_EQ(game.LastScored(), Chance);
    // After scoring, the roll count is back to 0 and no die is held.
    EXPECT_EQ(game.Rolls(), 0);
    for (const TableDie& die : game.Dice())
        EXPECT_FALSE(die.held);
}

TEST(TableGameTest, WildRoomAndChallengeRollTheWildDie)
{
    PartyGame wild(Room::Wild);
    // In the wild room the last die of the dealt roll is already the wild die.
    EXPECT_EQ(wild.game.Dice()[4].value, kWildDie);
    PartyGame regular(Room::Regular);
    for (const TableDie& die : regular.game.Dice())
        EXPECT_NE(die.value, kWildDie);

    TableOptions options = Options(true);
    options.variant = SoloVariant::Challenge;
    EventLog log;
    TableGame challenge(options, log);
    // A solo challenge deals no dice on Play; the wild die appears with the first Roll.
    ASSERT_TRUE(challenge.Apply(Action::Play, 0));
    ASSERT_TRUE(challenge.Apply(Action::Roll, 0));
    EXPECT_EQ(challenge.Dice()[4].value, kWildDie);
}

TEST(TableGameTest, ClassicRoomWaitsForTheOpponentAfterEachTurn)
{
    PartyGame party(Room::Classic);
    TableGame& game = party.game;
    ASSERT_TRUE(game.Apply(Action::Roll, 0));
    ASSERT_TRUE(game.Apply(Action::Score, ThreeOfAKind));
    EXPECT_TRUE(game.IsOpponentTurn());
    // Rolling is refused while the opponent's turn lasts.
    EXPECT_FALSE(game.Apply(Action::Roll, 0));
    // The test ends the opponent's turn directly rather than waiting for it.
    game.EndOpponentTurn();
    EXPECT_FALSE(game.IsOpponentTurn());
    EXPECT_TRUE(game.Apply(Action::Roll, 0));
}

TEST(TableGameTest, FullCardEndsTheGameWithItsTotal)
{
    const struct
    {
        Room room;
        int cells;
    } kCases[] = {{Room::Regular, 13}, {Room::Classic, 6}};
    for (const auto& test : kCases) {
        PartyGame party(test.room);
        TableGame& game = party.game;
        for (int turn = 0; turn < test.cells; ++turn) {
            // Classic turns start without a roll and every turn after a score starts at 0, so a
            // roll is made first whenever none is on the table.
            if (game.Rolls() == 0) {
                ASSERT_TRUE(game.Apply(Action::Roll, 0));
            }
            // Scores the first open category in enum order, so each turn fills one new cell.
            for (int cat = 0; cat < CategoryCount; ++cat) {
                if (game.Card().IsOpen(static_cast<Category>(cat))) {
                    ASSERT_TRUE(game.Apply(Action::Score, cat));
                    break;
                }
            }
            // Called every turn so that classic's wait for the opponent ends before the next turn.
            game.EndOpponentTurn();
        }
        EXPECT_EQ(game.GetScreen(), Screen::TableOver);
        // The final score must equal the card's total, bonus included.
        EXPECT_EQ(game.FinalScore(), game.Card().Total());
        EXPECT_EQ(game.GamesPlayed(), 1);
        EXPECT_FALSE(game.DiceOnTable());
        // The next game starts from the dialog with a clean card.
        ASSERT_TRUE(game.Apply(Action::TableOk, 0));
        EXPECT_EQ(game.GetScreen(), Screen::NewGame);
        ASSERT_TRUE(game.Apply(Action::NewGame, 0));
        EXPECT_EQ(game.GetScreen(), Screen::TableIdle);
        EXPECT_EQ(game.Card().Total(), 0);
    }
}

TEST(TableGameTest, SoloScreensFollowEachOther)
{
    TableOptions options = Options(true);
    options.soloMenu = true;
    EventLog log;
    TableGame game(options, log);
    // With soloMenu on, single play starts at the welcome screen and goes through the menu.
    EXPECT_EQ(game.GetScreen(), Screen::SoloWelcome);
    ASSERT_TRUE(game.Apply(Action::SoloStart, 0));
    EXPECT_EQ(game.GetScreen(), Screen::SoloMenu);
    ASSERT_TRUE(game.Apply(Action::ChooseVariant, static_cast<int>(SoloVariant::Tournament)));
    EXPECT_EQ(game.GetScreen(), Screen::SoloPlay);
    EXPECT_EQ(game.GetVariant(), SoloVariant::Tournament);
    ASSERT_TRUE(game.Apply(Action::Play, 0));
    EXPECT_EQ(game.GetScreen(), Screen::SoloDice);
    // The single-player dice come to the table with the first roll and leave it with the score.
    EXPECT_FALSE(game.DiceOnTable());
    ASSERT_TRUE(game.Apply(Action::Roll, 0));
    EXPECT_TRUE(game.DiceOnTable());
    ASSERT_TRUE(game.Apply(Action::Score, Chance));
    EXPECT_FALSE(game.DiceOnTable());
}

TEST(TableOptionsTest, ParsesEveryOptionAndRefusesBadOnes)
{
    const struct
    {
        std::vector<const char*> args;
        bool ok;
    } kCases[] = {
        {{}, true},
        {{"--room", "wild", "--seed", "42", "--pos", "10,20", "--size", "900,700", "--noise", "5"}, true},
        {{"--solo"}, true},
        {{"--solo", "challenge", "--log", "table.log", "--opponent-ms", "100", "--left"}, true},
        {{"--room", "casino"}, false},
        {{"--seed"}, false},
        {{"--size", "900"}, false},
        {{"--size", "50,50"}, false},
        {{"--noise", "-1"}, false},
        {{"--speed", "2"}, false},
    };
    // Each row must be accepted or refused as marked, and an error message appears exactly when it
    // is refused.
    for (const auto& test : kCases) {
        TableOptions options;
        std::string error;
        // For the empty row, the count is 0 and data() may be null.
        EXPECT_EQ(ParseTableOptions(static_cast<int>(test.args.size()), test.args.data(), options, error),
                  test.ok)
            << (test.args.empty() ? "" : test.args[0]) << " " << error;
        EXPECT_EQ(error.empty(), test.ok);
    }
    TableOptions options;
    std::string error;
    // A full parse: --solo followed by challenge chooses the challenge variant and leaves soloMenu
    // off.
    const char* args[] = {"--room", "wild",   "--seed",  "42",     "--pos",
                          "10,20",  "--size", "900,700", "--solo", "challenge"};
    ASSERT_TRUE(ParseTableOptions(10, args, options, error));
    EXPECT_EQ(options.room, Room::Wild);
    EXPECT_EQ(options.seed, 42u);
    EXPECT_EQ(options.x, 10);
    EXPECT_EQ(options.height, 700);
    EXPECT_TRUE(options.solo);
    EXPECT_FALSE(options.soloMenu);
    EXPECT_EQ(options.variant, SoloVariant::Challenge);
}

} // namespace
