// The dice and score-card readers against the testbed's own ground truth, over whole games
// of every room and single-player variant, with the screens rendered in this process.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <tuple>
#include <vector>

#include "screen/AreaImage.h"
#include "screen/DieFaces.h"
#include "screen/Globals.h"
#include "settings/Globals.h"
#include "tests/screen/MarkerReference.h"
#include "tests/screen/PaintedCapture.h"
#include "tests/screen/TableScenes.h"
#include "toolkit/Capture.h"
#include "toolkit/Globals.h"

namespace {

std::set<int> Fires(const Scene& scene)
{
    std::set<int> positions;
    std::istringstream fires(scene.fires);
    std::string position;
    while (std::getline(fires, position, ','))
        positions.insert(std::atoi(position.c_str()));
    return positions;
}

bool ReadsDice(const TableGame& game)
{
    return game.GetScreen() == Screen::Playing || game.GetScreen() == Screen::SoloDice;
}

using DieKey = std::tuple<bool, int, int, int>; // held, x, y, value

std::vector<DieKey> Sorted(std::vector<DieKey> dice)
{
    std::sort(dice.begin(), dice.end());
    return dice;
}

std::string Describe(const std::vector<DieKey>& dice)
{
    std::ostringstream text;
    for (const DieKey& d : dice)
        text << std::get<3>(d) << (std::get<0>(d) ? ":held:" : ":free:") << std::get<1>(d) << ","
             << std::get<2>(d) << " ";
    return text.str();
}

// Reads the capture as the analysis does on this screen and compares with the scene.
void CheckReading(const Scene& scene)
{
    g_bSoloLayout = scene.solo;
    PlacedScreen screen(nullptr, scene.anchor.x, scene.anchor.y);
    StateString state = g_strEmptyState;
    if (Fires(scene).count(36))
        state.SetAt(36, 'X');
    if (scene.solo)
        screen.ReadDiceSolo();
    else
        screen.ReadDiceTable(state);
    screen.ReadScoreCard(state);

    std::vector<DieKey> read, truth;
    for (const Dice& die : g_vecScreenDice)
        read.emplace_back(die.held, die.x, die.y, die.value);
    for (const DieTruth& die : scene.dice)
        truth.emplace_back(die.held, die.click.x, die.click.y, die.value);
    EXPECT_EQ(Sorted(read), Sorted(truth)) << "read " << Describe(read) << "\n  shown " << Describe(truth);
    EXPECT_TRUE(std::is_sorted(read.begin(), read.end(), [](const DieKey& a, const DieKey& b) {
        return std::get<0>(a) < std::get<0>(b);
    })) << "held dice before rolling ones";

    Yslots expected;
    for (const CellTruth& cell : scene.openCells)
        expected[cell.category] = cell.cell;
    for (int cat = 0; cat < Yslots::CategoryCount; cat++) {
        EXPECT_EQ(g_slotsScreen[cat].x, expected[cat].x) << "category " << cat;
        EXPECT_EQ(g_slotsScreen[cat].y, expected[cat].y) << "category " << cat;
    }
}

// One game from the room's lobby or the variant's Play screen to its result. A turn: a
// roll, a die toggled between the areas, again until three rolls, then the first open cell.
// onDice runs on every screen with dice.
template <class OnDice> void PlayGame(TableScenes& table, OnDice onDice)
{
    TableGame& game = table.Game();
    int nRolls = 0, nToggles = 0;
    for (int nStep = 0; nStep < 600; nStep++) {
        const Scene& scene = table.Capture();
        if (ReadsDice(game))
            onDice(scene);
        if (game.GetScreen() == Screen::TableOver || game.GetScreen() == Screen::SoloResult)
            return;
        if (game.IsOpponentTurn()) {
            game.EndOpponentTurn();
            continue;
        }
        if (table.Click(Action::Join) || table.Click(Action::NoticeOk) || table.Click(Action::StartGame) ||
            table.Click(Action::Play))
            continue;
        if (nToggles < nRolls && nRolls > 0) {
            table.Click(Action::ToggleDie, (nStep / 3 + nRolls) % 5);
            nToggles++;
        } else if (nRolls < 3 && table.Click(Action::Roll)) {
            nRolls++;
        } else if (table.Click(Action::Score)) {
            nRolls = nToggles = 0;
        }
    }
    ADD_FAILURE() << "the game did not end";
}

TableOptions Options(bool bSolo, Room room, SoloVariant variant, unsigned nSeed, int nNoise)
{
    TableOptions options;
    options.solo = bSolo;
    options.soloMenu = false;
    options.room = room;
    options.variant = variant;
    options.seed = nSeed;
    options.noise = nNoise;
    return options;
}

class ReaderSceneTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        g_bSoloLayout = false;
        g_vecScreenDice.clear();
        DeleteObject(TakeCapture());
    }
};

} // namespace

TEST_F(ReaderSceneTest, DiceAndCellsOfEveryRoomAndVariantMatchTheTable)
{
    struct Run
    {
        const char* pszName;
        bool bSolo;
        Room room;
        SoloVariant variant;
    };
    const Run kRuns[] = {
        {"regular", false, Room::Regular, SoloVariant::Classic},
        {"fast", false, Room::Fast, SoloVariant::Classic},
        {"wild", false, Room::Wild, SoloVariant::Classic},
        {"classic room", false, Room::Classic, SoloVariant::Classic},
        {"solo classic", true, Room::Regular, SoloVariant::Classic},
        {"solo tournament", true, Room::Regular, SoloVariant::Tournament},
        {"solo challenge", true, Room::Regular, SoloVariant::Challenge},
    };
    for (const Run& run : kRuns) {
        for (unsigned nSeed : {1u, 2u}) {
            // The second game with the templates' colours as noisy as their searches allow.
            const int nNoise = nSeed == 2 ? 255 : 0;
            SCOPED_TRACE(testing::Message() << run.pszName << ", seed " << nSeed << ", noise " << nNoise);
            TableScenes table(Options(run.bSolo, run.room, run.variant, nSeed, nNoise));
            int nScreens = 0;
            PlayGame(table, [&](const Scene& scene) {
                nScreens++;
                CheckReading(scene);
            });
            EXPECT_GT(nScreens, 30); // six turns of the six-row card at least
            EXPECT_EQ(g_nMatchTolerance, 0);
            if (HasFailure())
                return;
        }
    }
}

// The marker scan that goes on after each match gives the list of the search repeated
// from the top-left after framing each marker, in the same order, on the table's dice.
TEST_F(ReaderSceneTest, MarkerScanEqualsTheRepeatedSearchOnTheTablesDice)
{
    TableScenes table(Options(true, Room::Regular, SoloVariant::Challenge, 3, 0));
    int nCompared = 0;
    PlayGame(table, [&](const Scene& scene) {
        if (nCompared >= 6 || scene.dice.size() < 5)
            return;
        nCompared++;
        const POINT a = scene.anchor;
        const RECT rcArea = {a.x + 11, a.y + 10, a.x + 395, a.y + 331};
        AreaImage area;
        ASSERT_TRUE(area.Grab(nullptr, rcArea));
        std::vector<RECT> scanned = FindFaceMarkers(area);
        HBITMAP hArea = nullptr;
        GrabArea(nullptr, rcArea.left, rcArea.top, rcArea.right, rcArea.bottom, &hArea, false);
        std::vector<RECT> searched = SearchedFromTheTop(hArea, rcArea.left, rcArea.top);
        ASSERT_EQ(scanned.size(), searched.size());
        for (size_t i = 0; i < scanned.size(); i++)
            ASSERT_TRUE(EqualRect(&scanned[i], &searched[i])) << "marker " << i;
    });
    EXPECT_EQ(nCompared, 6);
}
