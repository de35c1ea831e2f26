#pragma once
// The game behind the table's screens: which screen shows, the five dice, the rolls of the
// turn, the score card, and what each click on a target does. A click that the rules do
// not allow at that moment changes nothing. Moves and results go to the log.

#include "testbed/EventLog.h"
#include "testbed/GameRules.h"
#include "testbed/Scene.h"
#include "testbed/TableOptions.h"

#include <random>
#include <vector>

// The single-player screens come last (see IsSolo).
enum class Screen
{
    Lobby,        // party room list with its Join button
    RoomNotice,   // party table under the room's message box
    TableIdle,    // party table before a game: Start Game
    Playing,      // party table during a game
    TableOver,    // party table after the last cell: result marker, tokens, OK
    NewGame,      // party dialog offering the next game
    SoloWelcome,  // single-player welcome
    SoloMenu,     // single-player variant buttons
    SoloPlay,     // single-player Play button
    SoloDice,     // single-player dice table
    SoloResult,   // single-player result with play again
    SoloContinue, // single-player interstitial before the menu
};

const char* ScreenName(Screen screen);

// Rolled dice come to rest on one of this many places of the rolling area.
constexpr int kRollSpots = 16;
constexpr int kNoCategory = -1;

struct TableDie
{
    int value = 1;
    bool held = false;
    int spot = 0; // place in the rolling area, 0 .. kRollSpots - 1
};

class TableGame
{
public:
    TableGame(const TableOptions& options, EventLog& log);

    // Carries out a click on a target; false when the click changes nothing.
    bool Apply(Action action, int arg);
    // Ends the opponent's turn of the Classic room.
    void EndOpponentTurn();

    Screen GetScreen() const { return m_screen; }
    Room GetRoom() const { return m_room; }
    SoloVariant GetVariant() const { return m_variant; }
    bool IsVariantCard() const { return !IsSolo() && m_room == Room::Classic; }
    bool IsSolo() const { return m_screen >= Screen::SoloWelcome; }
    bool IsOpponentTurn() const { return m_opponentTurn; }
    bool DiceOnTable() const { return m_diceOnTable; }
    int Rolls() const { return m_rolls; }
    int GamesPlayed() const { return m_gamesPlayed; }
    const std::vector<TableDie>& Dice() const { return m_dice; }
    const ScoreCard& Card() const { return m_card; }
    int LastScored() const { return m_lastScored; }
    int FinalScore() const { return m_finalScore; }

private:
    void StartGame();
    bool Roll();
    bool ToggleDie(int index);
    bool Score(Category cat);
    void EndGame();
    bool Switch(Screen screen);
    bool CanPlay() const;
    bool WildDice() const;

    EventLog& m_log;
    Screen m_screen;
    Room m_room;
    SoloVariant m_variant;
    DiceRoller m_roller;
    std::mt19937 m_spotRandom;
    std::vector<TableDie> m_dice;
    ScoreCard m_card;
    bool m_diceOnTable = false;
    bool m_opponentTurn = false;
    int m_rolls = 0;
    int m_lastScored = kNoCategory;
    int m_gamesPlayed = 0;
    int m_finalScore = 0;
};

const char* CategoryName(int category);
