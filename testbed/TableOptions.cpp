/*
 * Turns command-line arguments into TableOptions, one option at a time, and leaves every field not
 * named by an option at its default. Numbers and number pairs are checked against fixed ranges.
 * Room and variant names are matched against the same strings RoomName and VariantName return. The
 * first bad argument stops parsing with a message in error.
 */
#include "testbed/TableOptions.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

bool ParseInt(const char* text, int minValue, int maxValue, int& value)
{
    char* end = nullptr;
    long parsed = std::strtol(text, &end, 10);
    // Accepts only a whole base-10 number within range. "12x" fails on the trailing character,
    // text with no digits fails because end stays at text, and value is untouched on failure.
    if (end == text || *end != '\0' || parsed < minValue || parsed > maxValue)
        return false;
    value = static_cast<int>(parsed);
    return true;
}

// Splits at the first comma and parses each side with the same range. "10,20" gives 10 and 20,
// while "10,20,30" fails because the second part still holds a comma.
bool ParsePair(const char* text, int minValue, int maxValue, int& first, int& second)
{
    const char* comma = std::strchr(text, ',');
    if (!comma)
        return false;
    std::string head(text, comma - text);
    return ParseInt(head.c_str(), minValue, maxValue, first) &&
           ParseInt(comma + 1, minValue, maxValue, second);
}

bool ParseRoom(const char* text, Room& room)
{
    // Names match exactly and are case-sensitive.
    for (Room r : {Room::Regular, Room::Fast, Room::Wild, Room::Classic}) {
        if (std::strcmp(text, RoomName(r)) == 0) {
            room = r;
            return true;
        }
    }
    return false;
}

bool ParseVariant(const char* text, SoloVariant& variant)
{
    for (SoloVariant v : {SoloVariant::Classic, SoloVariant::Tournament, SoloVariant::Challenge}) {
        if (std::strcmp(text, VariantName(v)) == 0) {
            variant = v;
            return true;
        }
    }
    return false;
}

} // namespace

const char* RoomName(Room room)
{
    switch (room) {
    case Room::Regular:
        return "regular";
    case Room::Fast:
        return "fast";
    case Room::Wild:
        return "wild";
    case Room::Classic:
        return "classic";
    }
    return "";
}

const char* VariantName(SoloVariant variant)
{
    switch (variant) {
    case SoloVariant::Classic:
        return "classic";
    case SoloVariant::Tournament:
        return "tournament";
    case SoloVariant::Challenge:
        return "challenge";
    }
    return "";
}

bool ParseTableOptions(int argc, const char* const* argv, TableOptions& options, std::string& error)
{
    for (int i = 0; i < argc; ++i) {
        std::string name = argv[i];
        // --solo takes an optional variant and --left no value; every other option takes one.
        if (name == "--left") {
            options.leftAligned = true;
            continue;
        }
        if (name == "--solo") {
            options.solo = true;
            // The variant is optional: the next argument is consumed only if it names a variant.
            // Otherwise it stays for the next round of the loop, and the game starts at the
            // welcome screen.
            if (i + 1 < argc && ParseVariant(argv[i + 1], options.variant)) {
                options.soloMenu = false;
                ++i;
            }
            continue;
        }
        // Every remaining option needs a value, so one of them in last place is an error.
        if (i + 1 >= argc) {
            error = "missing value after " + name;
            return false;
        }
        const char* value = argv[++i];
        bool ok = false;
        if (name == "--room") {
            ok = ParseRoom(value, options.room);
            // --room switches single-player play off, so whichever of --room and --solo comes
            // later decides the mode.
            options.solo = false;
        } else if (name == "--seed") {
            int seed = 0;
            // Parsed as a non-negative int and stored unsigned, so seeds run from 0 to 2147483647.
            ok = ParseInt(value, 0, 0x7fffffff, seed);
            options.seed = static_cast<unsigned>(seed);
        } else if (name == "--pos") {
            ok = ParsePair(value, -4000, 4000, options.x, options.y);
        } else if (name == "--size") {
            ok = ParsePair(value, 100, 4000, options.width, options.height);
        } else if (name == "--noise") {
            ok = ParseInt(value, 0, 255, options.noise);
        } else if (name == "--opponent-ms") {
            ok = ParseInt(value, 0, 60000, options.opponentMs);
        } else if (name == "--log") {
            options.logPath = value;
            // An empty file name counts as a bad value.
            ok = !options.logPath.empty();
        } else {
            error = "unknown option " + name;
            return false;
        }
        if (!ok) {
            error = "bad value for " + name + ": " + value;
            return false;
        }
    }
    return true;
}
