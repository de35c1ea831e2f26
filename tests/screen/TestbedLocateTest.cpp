// The locator and the detectors against the testbed table, a browser-like window of its
// own process that shows every screen of the game and reports what it shows in its log.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <sstream>
#include <string>

#include "screen/GameScreen.h"
#include "screen/Globals.h"
#include "settings/Globals.h"
#include "tests/screen/PictureWindow.h"
#include "tests/screen/TableTruth.h"
#include "tests/testbed/TableProcess.h"
#include "tests/toolkit/Deadline.h"
#include "toolkit/Globals.h"
#include "toolkit/Wait.h"

namespace {

struct ScreenReport
{
    std::string name;
    int nKind;
    bool bSolo;
    POINT anchor;
    std::set<int> shows;
};

ScreenReport ParseScreen(const std::string& line)
{
    ScreenReport report = {LogValue(line, "name"),
                           std::atoi(LogValue(line, "kind").c_str()),
                           LogValue(line, "solo") == "1",
                           {0, 0},
                           {}};
    std::sscanf(LogValue(line, "anchor").c_str(), "%ld,%ld", &report.anchor.x, &report.anchor.y);
    std::istringstream shows(LogValue(line, "shows"));
    std::string position;
    while (std::getline(shows, position, ',')) {
        if (position != "-")
            report.shows.insert(std::atoi(position.c_str()));
    }
    return report;
}

// Calls LocateGame until it finds the game: a new screen may cost the phase 7 call and a
// round of the six phases.
bool Locate(GameScreen& screen)
{
    for (int i = 0; i < 8; ++i) {
        if (screen.LocateGame())
            return true;
    }
    return false;
}

struct Detector
{
    int nPosition;
    char (GameScreen::*detect)();
};

const Detector kDetectors[] = {
    {12, &GameScreen::DetectStartButton}, {13, &GameScreen::DetectFlag13},
    {14, &GameScreen::DetectFlag14},      {15, &GameScreen::DetectFlag15},
    {16, &GameScreen::DetectFlag16},      {17, &GameScreen::DetectFlag17},
    {18, &GameScreen::DetectFlag18},      {19, &GameScreen::DetectFlag19},
    {23, &GameScreen::DetectPlayButton},  {24, &GameScreen::DetectFlag24},
    {25, &GameScreen::DetectOkButton},    {26, &GameScreen::DetectOkDialog},
    {27, &GameScreen::DetectTableMarker}, {30, &GameScreen::DetectRollMark3},
    {31, &GameScreen::DetectRollMark2},   {32, &GameScreen::DetectRollButton},
    {34, &GameScreen::DetectTurnStart},   {35, &GameScreen::DetectRollMark1},
    {36, &GameScreen::DetectVariant},     {37, &GameScreen::DetectInk37},
};

bool Contains(const RECT& rc, POINT pt)
{
    return rc.left <= pt.x && pt.x <= rc.right && rc.top <= pt.y && pt.y <= rc.bottom;
}

// What the locator and the detectors read from the table.
struct Reading
{
    bool bFound;
    HWND hWnd;
    int nKind;
    bool bSolo;
    POINT anchor;
    std::set<int> fired;
};

Reading Read(GameScreen& screen)
{
    Reading reading = {Locate(screen), screen.GetWindow(), g_nScreenKind,
                       g_bSoloLayout,  screen.GetAnchor(), {}};
    for (const Detector& detector : kDetectors) {
        // The table marker is a party-table test only.
        if (detector.nPosition == 27 && g_bSoloLayout)
            continue;
        if ((screen.*detector.detect)() == 'X')
            reading.fired.insert(detector.nPosition);
    }
    return reading;
}

bool Agrees(const Reading& reading, const ScreenReport& report)
{
    return reading.bFound && reading.nKind == report.nKind && reading.bSolo == report.bSolo &&
           reading.anchor.x == report.anchor.x && reading.anchor.y == report.anchor.y &&
           reading.fired == report.shows;
}

// The screen the table reports is the one the locator and the detectors read, and a click
// into the region of each button found lands on that button. The table logs a screen before
// its pixels reach the display, and may move on to the next one meanwhile (the opponent's turn
// ends by itself), so the reading is repeated, each time against the screen the table reported
// last, until both agree.
void CheckScreen(GameScreen& screen, TableProcess& table)
{
    ScreenReport report;
    std::vector<TableTarget> targets;
    Reading reading;
    WaitUntil(
        [&] {
            report = ParseScreen(table.Last("screen "));
            targets = table.Targets();
            reading = Read(screen);
            return Agrees(reading, report);
        },
        2000);
    SCOPED_TRACE("screen " + report.name);
    ASSERT_TRUE(reading.bFound);
    EXPECT_EQ(reading.hWnd, table.Frame());
    EXPECT_EQ(reading.nKind, report.nKind);
    EXPECT_EQ(reading.bSolo, report.bSolo);
    EXPECT_EQ(reading.anchor.x, report.anchor.x);
    EXPECT_EQ(reading.anchor.y, report.anchor.y);
    EXPECT_EQ(g_nStepDelay, report.bSolo && g_nGameMode == 2 ? 10 : 500);
    EXPECT_EQ(reading.fired, report.shows);

    for (int nPosition : reading.fired) {
        if (nPosition > 26)
            continue;
        const RECT& rc = screen.GetRegion(nPosition);
        POINT centre = {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
        bool bOnTarget = false;
        for (const TableTarget& target : targets)
            bOnTarget |= Contains(target.rc, centre);
        EXPECT_TRUE(bOnTarget) << "region " << nPosition << " centre " << centre.x << "," << centre.y;
    }
}

// The next click of a plain player: through every dialog, all three rolls and the first
// open cell each turn. The action clicked, or empty when the screen offers none.
std::string ClickNext(TableProcess& table, int nVariant, int& nRolls)
{
    for (const char* pszAction : {"join", "notice-ok", "start-game", "table-ok", "new-game", "solo-start",
                                  "play", "play-again", "continue"}) {
        if (table.ClickTarget(pszAction))
            return pszAction;
    }
    if (table.ClickTarget("variant", nVariant))
        return "variant";
    if (nRolls < 3 && table.ClickTarget("roll")) {
        ++nRolls;
        return "roll";
    }
    if (table.ClickTarget("cell")) {
        nRolls = 0;
        return "cell";
    }
    return "";
}

class TestbedLocateTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_hConfirmedGameWnd = nullptr;
        g_hMainWnd = nullptr;
        g_nGameMode = 0;
    }
    void TearDown() override
    {
        g_hConfirmedGameWnd = nullptr;
        g_nGameMode = 0;
    }
};

} // namespace

TEST_F(TestbedLocateTest, EveryScreenOfEveryRoomAndVariant)
{
    struct Run
    {
        const char* pszArguments;
        int nVariant; // the single-player variant chosen from the menu
    };
    // Noise puts every template at the very edge of the tolerance it is searched with.
    const Run kRuns[] = {
        {"--room regular", 0}, {"--room fast --noise 255", 0},
        {"--room wild", 0},    {"--room classic --opponent-ms 50 --noise 255", 0},
        {"--solo", 0},         {"--solo --noise 255", 1},
        {"--solo", 2},
    };
    for (const Run& run : kRuns) {
        SCOPED_TRACE(testing::Message() << run.pszArguments << ", variant " << run.nVariant);
        g_nGameMode = run.nVariant;
        g_hConfirmedGameWnd = nullptr;
        TableProcess table;
        ASSERT_TRUE(table.Start(std::string(run.pszArguments) + " --seed 7"));
        GameScreen screen;
        // The locator sizes the page to the game's 848 x 600 first; the table lays the page
        // out again, so the screens are compared from then on.
        ASSERT_TRUE(FitTablePage(screen, table));
        std::set<std::string> checked;
        int nRolls = 0;
        // A game takes 13 turns of four clicks, the screens before and after it a dozen more;
        // the run ends on the screen after the last dialog of the game.
        std::string action;
        for (int nClick = 0; nClick < 300 && action != "new-game" && action != "continue"; ++nClick) {
            std::string line = table.Last("screen ");
            if (checked.insert(LogValue(line, "name") + " " + LogValue(line, "shows")).second)
                CheckScreen(screen, table);
            if (HasFatalFailure())
                return;
            size_t nLines = table.Lines().size();
            action = ClickNext(table, run.nVariant, nRolls);
            // None during the opponent's turn of the Classic room: wait for it to end.
            if (action.empty())
                table.WaitFor("opponent done", nLines, 2000);
        }
        EXPECT_TRUE(action == "new-game" || action == "continue")
            << "the game did not come to its end: " << table.Last("");
        CheckScreen(screen, table);
    }
}

TEST_F(TestbedLocateTest, PageIsSizedToTheGameOnceTheHomeIconShows)
{
    TableProcess table;
    ASSERT_TRUE(table.Start("--room regular --size 1000,800"));
    GameScreen screen;
    ASSERT_TRUE(FitTablePage(screen, table));
    // The height first, with the width 5 pixels over, then the exact width.
    std::vector<std::string> sizes;
    for (const std::string& line : table.Lines()) {
        if (line.compare(0, 10, "page size=") == 0)
            sizes.push_back(line.substr(10));
    }
    ASSERT_GE(sizes.size(), 3u);
    EXPECT_EQ(sizes[sizes.size() - 2], "853,600");
    EXPECT_EQ(sizes.back(), "848,600");
    RECT rcPage;
    GetWindowRect(table.Page(), &rcPage);
    EXPECT_EQ(rcPage.right - rcPage.left, 848);
    EXPECT_EQ(rcPage.bottom - rcPage.top, 600);
    // A page that fits is left alone.
    size_t nLines = table.Lines().size();
    for (int i = 0; i < 3; ++i)
        screen.LocateGame();
    EXPECT_FALSE(table.WaitFor("page size=", nLines, 300));
}

// The lobby is read exactly wherever the window stands, as long as the game itself shows: a
// maximised window whose frame starts beyond the screen's edges, a window touching an edge or
// with its frame beyond one, and a small window in the corner that the page fit has to bring
// back onto the screen as it grows.
TEST_F(TestbedLocateTest, FoundAndReadWhereverTheGameShowsOnTheScreen)
{
    const int sw = GetSystemMetrics(SM_CXSCREEN), sh = GetSystemMetrics(SM_CYSCREEN);
    {
        TableProcess table;
        ASSERT_TRUE(table.Start("--room regular"));
        GameScreen screen;
        ASSERT_TRUE(FitTablePage(screen, table));
        RECT rc;
        GetWindowRect(table.Frame(), &rc);
        const int w = rc.right - rc.left, h = rc.bottom - rc.top;
        const POINT kPlaces[] = {{sw - w, 40}, {40, sh - h},      {-12, 40},
                                 {40, -20},    {sw - w + 12, 40}, {40, sh - h + 12}};
        for (const POINT& at : kPlaces) {
            SCOPED_TRACE(testing::Message() << "window at " << at.x << "," << at.y);
            SetWindowPos(table.Frame(), nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
            WaitPumping(200);
            CheckScreen(screen, table);
        }
        SCOPED_TRACE("maximised");
        ShowWindow(table.Frame(), SW_MAXIMIZE);
        WaitPumping(300);
        GetWindowRect(table.Frame(), &rc);
        EXPECT_LT(rc.left, 0);
        CheckScreen(screen, table);
    }
    SCOPED_TRACE("small in the bottom-right corner");
    g_hConfirmedGameWnd = nullptr;
    TableProcess table;
    ASSERT_TRUE(table.Start("--room regular --size 700,500 --pos " + std::to_string(sw - 700) + "," +
                            std::to_string(sh - 500)));
    GameScreen screen;
    ASSERT_TRUE(FitTablePage(screen, table));
    RECT rc;
    GetWindowRect(table.Frame(), &rc);
    EXPECT_LE(rc.right, sw);
    EXPECT_LE(rc.bottom, sh);
    CheckScreen(screen, table);
}

TEST_F(TestbedLocateTest, ZoomResetOncePerWindowAfterThreeSecondsInFront)
{
    auto zoomResets = [](const TableProcess& table) {
        std::vector<std::string> lines = table.Lines();
        return std::count(lines.begin(), lines.end(), std::string("zoom reset"));
    };
    {
        TableProcess table;
        ASSERT_TRUE(table.Start("--room regular"));
        GameScreen screen;
        // Not before three seconds have passed since the window was first seen.
        DWORD dwFirstSeen = GetTickCount();
        screen.LocateGame();
        EXPECT_TRUE(g_bZoomResetPending);
        while (GetTickCount() - dwFirstSeen < 2500) {
            screen.LocateGame();
            WaitPumping(250);
        }
        EXPECT_EQ(zoomResets(table), 0);
        // Not while another window is in front, however long it waits.
        PictureWindow front("QvTip", "Tip", RECT{1100, 900, 1200, 980});
        front.Raise();
        WaitPumping(700);
        screen.LocateGame();
        EXPECT_TRUE(g_bZoomResetPending);
        EXPECT_EQ(screen.GetWindow(), table.Frame());
        // Then at the first call with the game in front, and only once.
        SetForegroundWindow(table.Frame());
        ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == table.Frame(); }, 1000));
        for (int i = 0; i < 3; ++i)
            screen.LocateGame();
        EXPECT_FALSE(g_bZoomResetPending);
        EXPECT_TRUE(table.WaitFor("zoom reset", 0, 2000));
        WaitPumping(Deadline(300));
        EXPECT_EQ(zoomResets(table), 1);
    }
    // A new window gets its own.
    TableProcess table;
    ASSERT_TRUE(table.Start("--solo"));
    GameScreen screen;
    screen.LocateGame();
    EXPECT_TRUE(g_bZoomResetPending);
    WaitPumping(3100);
    screen.LocateGame();
    EXPECT_TRUE(table.WaitFor("zoom reset", 0, 2000));
    EXPECT_EQ(screen.GetWindow(), table.Frame());
}
