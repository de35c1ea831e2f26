#pragma once
// Command line of the testbed table. Every option has a default, so the table starts with
// none; an unknown option or a bad value is reported and stops the program.

#include <string>

enum class Room
{
    Regular,
    Fast,
    Wild,
    Classic
};
enum class SoloVariant
{
    Classic,
    Tournament,
    Challenge
};

struct TableOptions
{
    bool solo = false;                          // single-player game instead of a party room
    Room room = Room::Regular;                  // --room regular|fast|wild|classic
    bool soloMenu = true;                       // --solo without a variant: start at the welcome
    SoloVariant variant = SoloVariant::Classic; // --solo classic|tournament|challenge
    unsigned seed = 1;                          // --seed N: dice and placement
    int x = 40, y = 40;                         // --pos X,Y: outer top-left corner of the frame
    int width = 880, height = 720;              // --size W,H: outer size of the frame
    int noise = 0;                              // --noise N: template noise, capped by tolerance
    int opponentMs = 300;                       // --opponent-ms N: the Classic opponent's turn
    bool leftAligned = false;                   // --left: the game at the page's left edge
    std::string logPath;                        // --log FILE: the log; standard output otherwise
};

// Fills options from the arguments (program name excluded). On failure returns false and
// describes the first bad argument in error.
bool ParseTableOptions(int argc, const char* const* argv, TableOptions& options, std::string& error);

const char* RoomName(Room room);
const char* VariantName(SoloVariant variant);
