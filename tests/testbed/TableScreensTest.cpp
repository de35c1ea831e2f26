// Every screen of the testbed table, captured from the screen and searched the way the
// reader searches it: the screen kind and anchor come out as the table reports them, each
// detector's template is in its region exactly when the table says it shows, and the party
// dice lie where the table says.

#include "tests/testbed/TableProcess.h"

#include "tests/toolkit/Deadline.h"
#include "toolkit/Capture.h"
#include "toolkit/Globals.h"
#include "toolkit/WindowSearch.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

namespace {

struct Found
{
    bool found;
    POINT at;
};

// Searches the capture of the table's frame, with the tolerance set around the search only.
Found Search(HWND hFrame, int id, int tolerance, RECT area)
{
    Found result = {false, {-1, -1}};
    g_nMatchTolerance = tolerance;
    result.found = FindResourceInWindow(hFrame, static_cast<WORD>(id), &result.at, area.left, area.top,
                                        area.right, area.bottom, false, false);
    g_nMatchTolerance = 0;
    return result;
}

Found SearchAny(HWND hFrame, std::initializer_list<int> ids, int tolerance, RECT area)
{
    for (int id : ids) {
        Found found = Search(hFrame, id, tolerance, area);
        if (found.found)
            return found;
    }
    return {false, {-1, -1}};
}

RECT Offset(POINT anchor, const RECT& rc)
{
    return {anchor.x + rc.left, anchor.y + rc.top, anchor.x + rc.right, anchor.y + rc.bottom};
}

// The rows of the screen-kind search in the reader's order: templates, tolerance, the
// anchor's offset from the match, the kind, and whether the single-player layout applies.
struct KindRow
{
    std::initializer_list<int> ids;
    int tolerance;
    POINT offset;
    int kind;
};
const KindRow kKindRows[] = {
    {{994}, 0, {0, 0}, 1},     {{237}, 0, {0, 0}, 2},       {{232}, 0, {0, 0}, 3},
    {{226}, 10, {0, 0}, 4},    {{216}, 10, {0, 0}, 5},      {{213, 229, 236, 235}, 10, {0, 0}, 6},
    {{210}, 10, {0, 0}, 7},    {{157}, 25, {0, 0}, 0},      {{167, 169, 205, 206}, 25, {-50, 350}, 0},
    {{204}, 0, {-14, 315}, 0}, {{230, 231}, 5, {0, 0}, 11},
};

bool PartyMarkerTests(HWND hFrame, POINT p)
{
    bool band = CountColorInArea(hFrame, RGB(33, 33, 33), p.x + 35, p.y - 8, p.x + 140, p.y + 10, 5) >= 50 ||
                CountColorInArea(hFrame, RGB(0, 0, 0), p.x + 35, p.y - 8, p.x + 140, p.y + 10, 5) >= 50;
    bool orange =
        CountColorInArea(hFrame, RGB(255, 150, 0), p.x + 20, p.y + 12, p.x + 30, p.y + 28, 35) >= 10 ||
        CountColorInArea(hFrame, RGB(255, 150, 0), p.x + 20, p.y - 23, p.x + 30, p.y - 7, 35) >= 10;
    return band && orange;
}

// The reader's kind search over the whole window instead of its phase areas.
bool RecogniseKind(HWND hFrame, RECT window, int& kind, POINT& anchor)
{
    Found marker = SearchAny(hFrame, {998, 997, 996}, 35, window);
    if (marker.found && PartyMarkerTests(hFrame, marker.at)) {
        kind = 0;
        anchor = marker.at;
        return true;
    }
    for (const KindRow& row : kKindRows) {
        Found found = SearchAny(hFrame, row.ids, row.tolerance, window);
        if (found.found) {
            kind = row.kind;
            anchor = {found.at.x + row.offset.x, found.at.y + row.offset.y};
            return true;
        }
    }
    return false;
}

// A template detector: its position, templates, tolerance and region (anchor offsets), and
// the layout and screen kind on which the reader runs it (-1: every kind).
struct Detector
{
    int position;
    std::initializer_list<int> ids;
    int tolerance;
    RECT region;
    bool solo;
    int kind;
};
const Detector kDetectors[] = {
    {12, {166}, 25, {195, -48, 294, -27}, false, -1},
    {12, {166}, 25, {195, -48, 294, -27}, true, -1},
    {25, {188}, 25, {253, -117, 278, -103}, false, -1},
    {25, {188}, 25, {253, -117, 278, -103}, true, -1},
    {26, {170}, 0, {143, -224, 341, -100}, false, -1},
    {26, {170}, 0, {143, -224, 341, -100}, true, -1},
    {36, {196}, 15, {-28, -291, -18, -281}, false, -1},
    {36, {196}, 15, {-28, -291, -18, -281}, true, -1},
    {30, {187}, 15, {511, -54, 521, -44}, false, -1},
    {31, {207}, 15, {489, -34, 501, -22}, false, -1},
    {32, {185, 186}, 15, {430, -50, 440, -40}, false, -1},
    {35, {189}, 15, {454, -32, 466, -20}, false, -1},
    {30, {225}, 25, {142, 348, 174, 369}, true, -1},
    {31, {224}, 25, {108, 349, 138, 369}, true, -1},
    {32, {217, 218, 222}, 25, {1, 347, 69, 371}, true, -1},
    {35, {223}, 25, {73, 350, 104, 370}, true, -1},
    {13, {995}, 25, {90, 117, 310, 209}, false, 1},
    {14, {243, 244}, 25, {414, 39, 555, 70}, true, 7},
    {15, {241, 242}, 25, {413, 0, 555, 31}, true, 7},
    {24, {211, 212}, 25, {413, 78, 555, 109}, true, 7},
    {16, {238, 239}, 25, {277, -61, 416, -28}, true, 2},
    {17, {233, 234}, 25, {213, -7, 352, 24}, true, 3},
    {18, {230, 231}, 25, {-12, -13, 87, 14}, false, 11},
    {19, {227, 228}, 25, {113, -266, 407, -56}, true, 4},
    {23, {214, 215}, 25, {524, 355, 662, 388}, true, 6},
};

bool DetectTurnStart(HWND hFrame, POINT a, bool solo)
{
    COLORREF ink = solo ? RGB(198, 38, 24) : RGB(255, 0, 0);
    int tolerance = solo ? 25 : 5;
    RECT region = solo ? Offset(a, {-112, 21, -70, 129}) : Offset(a, {26, -306, 56, -201});
    RECT strip = solo ? Offset(a, {-108, 207, -66, 333}) : Offset(a, {26, -174, 56, -55});
    if (CountColorInArea(hFrame, ink, region.left, region.top, region.right, region.bottom, tolerance) ||
        CountColorInArea(hFrame, ink, strip.left, strip.top, strip.right, strip.bottom, tolerance))
        return true;
    if (!solo)
        return false;
    RECT patch = Offset(a, {147, 89, 174, 113});
    return CountColorInArea(hFrame, RGB(2, 112, 23), patch.left, patch.top, patch.right, patch.bottom, 25) ||
           CountColorInArea(hFrame, RGB(2, 37, 118), patch.left, patch.top, patch.right, patch.bottom, 25) ||
           CountColorInArea(hFrame, RGB(127, 2, 2), patch.left, patch.top, patch.right, patch.bottom, 3);
}

bool DetectEndOfParty(HWND hFrame, POINT a)
{
    if (Search(hFrame, 203, 25, Offset(a, {238, -11, 288, 11})).found)
        return true;
    Found marker = SearchAny(hFrame, {998, 997, 996}, 35, Offset(a, {-82, -66, 216, 86}));
    return marker.found && PartyMarkerTests(hFrame, marker.at);
}

std::set<int> Positions(const std::string& shows)
{
    std::set<int> positions;
    std::istringstream list(shows);
    std::string item;
    while (std::getline(list, item, ',')) {
        if (item != "-")
            positions.insert(std::stoi(item));
    }
    return positions;
}

// Rolling and held templates of the party dice, by face 1..6 and then the wild die.
const int kPartyRolling[] = {173, 176, 175, 172, 174, 171, 183};
const int kPartyHeld[] = {177, 181, 179, 178, 180, 182, 184};
const int kVariantRolling[] = {193, 190, 195, 192, 191, 194};
const int kVariantHeld[] = {197, 200, 199, 202, 201, 198};

void CheckPartyDice(HWND hFrame, const std::string& diceLine, bool variant, std::vector<std::string>& faults)
{
    std::istringstream words(diceLine);
    std::string word;
    words >> word;
    while (words >> word) {
        int value = 0;
        char held[8] = "";
        POINT at = {};
        if (std::sscanf(word.c_str(), "%d:%7[^:]:%ld,%ld", &value, held, &at.x, &at.y) != 4) {
            faults.push_back("unreadable die " + word);
            continue;
        }
        int face = value == 99 ? 6 : value - 1;
        bool isHeld = std::string(held) == "held";
        int id = variant ? (isHeld ? kVariantHeld[face] : kVariantRolling[face])
                         : (isHeld ? kPartyHeld[face] : kPartyRolling[face]);
        Found found = Search(hFrame, id, variant ? 110 : 15, {at.x - 20, at.y - 20, at.x + 20, at.y + 20});
        if (!found.found || found.at.x != at.x || found.at.y != at.y)
            faults.push_back("die " + word + " not where the table says");
    }
}

// What the capture shows that differs from what the log says the screen shows.
std::vector<std::string> ScreenFaults(TableProcess& table, const std::string& screen)
{
    std::vector<std::string> faults;
    HWND hFrame = table.Frame();
    RECT outer;
    GetWindowRect(hFrame, &outer);
    RECT window = {0, 0, outer.right - outer.left - 1, outer.bottom - outer.top - 1};
    if (!RecaptureWindowRect(hFrame, g_hGameCapture))
        return {"no capture"};

    int kind = -1;
    POINT anchor = {};
    POINT logged = {};
    std::sscanf(LogValue(screen, "anchor").c_str(), "%ld,%ld", &logged.x, &logged.y);
    if (!RecogniseKind(hFrame, window, kind, anchor))
        return {"no screen kind recognised"};
    if (kind != std::stoi(LogValue(screen, "kind")) || anchor.x != logged.x || anchor.y != logged.y)
        return {"recognised kind " + std::to_string(kind) + " at " + std::to_string(anchor.x) + "," +
                std::to_string(anchor.y)};

    g_nMatchTolerance = 25;
    POINT home = {};
    if (!FindResourceInWindowFuzzy(hFrame, 988, &home, window.right - 55, 70, window.right, 375, false, false,
                                   15))
        faults.push_back("no home icon near the right edge");
    g_nMatchTolerance = 0;

    bool solo = LogValue(screen, "solo") == "1";
    std::set<int> shows = Positions(LogValue(screen, "shows"));
    auto expect = [&](int position, bool found) {
        if (found != (shows.count(position) == 1))
            faults.push_back("position " + std::to_string(position) + (found ? " fires" : " does not fire"));
    };
    for (const Detector& detector : kDetectors) {
        if (detector.solo == solo && (detector.kind < 0 || detector.kind == kind))
            expect(
                detector.position,
                SearchAny(hFrame, detector.ids, detector.tolerance, Offset(anchor, detector.region)).found);
    }
    expect(34, DetectTurnStart(hFrame, anchor, solo));
    RECT ink37 = Offset(anchor, {27, -162, 55, -62});
    expect(37,
           CountColorInArea(hFrame, RGB(0, 0, 0), ink37.left, ink37.top, ink37.right, ink37.bottom, 5) > 0);
    if (!solo) {
        expect(27, DetectEndOfParty(hFrame, anchor));
        CheckPartyDice(hFrame, table.Last("dice"), shows.count(36) == 1, faults);
    }
    return faults;
}

// Captures the table until its picture matches what the log says it shows: the window
// system may put a new picture on the screen a while after the table has painted it, and the
// table may move on meanwhile (an opponent's turn ends by itself), so each capture is compared
// with the screen the table reported last.
void CheckScreen(TableProcess& table)
{
    std::string screen;
    std::vector<std::string> faults;
    const DWORD dwTimeoutMs = Deadline(1000);
    for (DWORD dwStart = GetTickCount(); GetTickCount() - dwStart < dwTimeoutMs; Sleep(25)) {
        screen = table.Last("screen ");
        faults = ScreenFaults(table, screen);
        if (faults.empty())
            return;
    }
    for (const std::string& fault : faults)
        ADD_FAILURE() << screen << ": " << fault;
}

// Checks each screen once for each distinct set of shown positions.
class ScreenTour
{
public:
    explicit ScreenTour(TableProcess& table) : m_table(table) {}

    void Check()
    {
        std::string screen = m_table.Last("screen ");
        std::string key = LogValue(screen, "name") + " " + LogValue(screen, "shows");
        if (m_seen.insert(key).second)
            CheckScreen(m_table);
    }

    void Click(const char* action, int arg = -1)
    {
        ASSERT_TRUE(m_table.ClickTarget(action, arg)) << action;
        Check();
    }

    // Rolls three times per turn, holding the first die after the first roll, and scores
    // the first open cell, until the game is over.
    void PlayGame(bool waitsForOpponent)
    {
        for (int turn = 0; turn < 13 && m_table.Last("game over").empty(); ++turn) {
            while (m_table.ClickTarget("roll")) {
                Check();
                if (m_table.Last("roll n=").find("n=1 ") != std::string::npos)
                    Click("die", 0);
            }
            size_t lines = m_table.Lines().size();
            Click("cell");
            if (waitsForOpponent && m_table.Last("game over").empty()) {
                ASSERT_TRUE(m_table.WaitForEvent("opponent done", lines, 5000)) << m_table.Tail(12);
                Check();
            }
        }
        ASSERT_FALSE(m_table.Last("game over").empty());
    }

private:
    TableProcess& m_table;
    std::set<std::string> m_seen;
};

struct TourCase
{
    const char* arguments;
    bool party;
};

class TableScreensTest : public ::testing::TestWithParam<TourCase>
{
};

TEST_P(TableScreensTest, EveryScreenShowsItsArtWhereTheReaderLooks)
{
    TableProcess table;
    ASSERT_TRUE(table.Start(GetParam().arguments));
    ScreenTour tour(table);
    tour.Check();
    // The party anchor keeps out of the window's left third unless the game is left-aligned.
    RECT frame;
    GetWindowRect(table.Frame(), &frame);
    std::string arguments = GetParam().arguments;
    if (GetParam().party) {
        tour.Click("join");
        int anchorX = std::stoi(LogValue(table.Last("screen "), "anchor"));
        EXPECT_EQ(anchorX < (frame.right - frame.left) / 3, arguments.find("--left") != std::string::npos);
    }
    if (GetParam().party) {
        tour.Click("notice-ok");
        tour.Click("start-game");
        tour.PlayGame(table.Last("start ").find("classic") != std::string::npos);
        tour.Click("table-ok");
        tour.Click("new-game");
    } else {
        tour.Click("solo-start");
        tour.Click("variant", 1);
        tour.Click("play");
        tour.PlayGame(false);
        tour.Click("play-again");
        tour.Click("continue");
    }
}

INSTANTIATE_TEST_SUITE_P(RoomsAndVariants, TableScreensTest,
                         ::testing::Values(TourCase{"--room regular --seed 3", true},
                                           TourCase{"--room fast --seed 4 --noise 8", true},
                                           TourCase{"--room wild --seed 5", true},
                                           TourCase{"--room classic --seed 6 --opponent-ms 20", true},
                                           TourCase{"--room wild --seed 8 --left --size 1200,720", true},
                                           TourCase{"--solo --seed 7 --noise 8", false}));

} // namespace
