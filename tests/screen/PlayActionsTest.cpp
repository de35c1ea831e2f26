// GameScreen::PlayActions against the testbed table, a browser-like window of its own
// process that logs every click it receives with its game-window point and its target.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/Globals.h"
#include "screen/GameScreen.h"
#include "screen/Globals.h"
#include "settings/Globals.h"
#include "tests/framework/GdiCount.h"
#include "tests/screen/HeldButton.h"
#include "tests/screen/PictureWindow.h"
#include "tests/testbed/TableProcess.h"
#include "tests/toolkit/Deadline.h"
#include "tests/toolkit/InputLog.h"
#include "toolkit/Input.h"
#include "toolkit/Wait.h"

namespace {

POINT ParsePoint(const std::string& text)
{
    POINT pt = {-1, -1};
    std::sscanf(text.c_str(), "%ld,%ld", &pt.x, &pt.y);
    return pt;
}

bool Inside(const RECT& rc, POINT pt)
{
    return rc.left <= pt.x && pt.x <= rc.right && rc.top <= pt.y && pt.y <= rc.bottom;
}

struct LoggedClick
{
    POINT window;
    std::string target;
};

// The clicks the table logged after its first nFrom lines.
std::vector<LoggedClick> ClicksSince(const TableProcess& table, size_t nFrom)
{
    std::vector<LoggedClick> clicks;
    std::vector<std::string> lines = table.Lines();
    for (size_t i = nFrom; i < lines.size(); ++i) {
        if (lines[i].compare(0, 6, "click ") == 0)
            clicks.push_back({ParsePoint(LogValue(lines[i], "window")), LogValue(lines[i], "target")});
    }
    return clicks;
}

const POINT kRest = {1000, 900};

void SettlePointer()
{
    SetCursorPos(kRest.x, kRest.y);
    POINT pt = {};
    for (int i = 0; i < 100 && (GetCursorPos(&pt), pt.x != kRest.x || pt.y != kRest.y); ++i)
        WaitPumping(5);
    WaitPumping(100);
}

// Waits until the log has taken in every input sent before: a move of our own, sent now,
// reaches it after them. False when it does not come.
bool CatchUp(InputLog& input)
{
    const POINT kMark = {kRest.x + 1, kRest.y};
    const size_t nFrom = input.Inputs().size();
    MoveMouseAbsolute(kMark.x, kMark.y);
    auto isMark = [&](const LoggedInput& record) {
        return record.message == WM_MOUSEMOVE && record.pt.x == kMark.x && record.pt.y == kMark.y;
    };
    return input.WaitFor(nFrom, isMark, Deadline(2000)) != InputLog::kNone;
}

void CALLBACK StopAutoPlay(HWND, UINT, UINT_PTR nTimer, DWORD)
{
    KillTimer(nullptr, nTimer);
    g_bAutoPlay = false;
}

// A table of the party room in front, located by a GameScreen, with auto-play on at speed 1.
class PlayActionsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_hConfirmedGameWnd = nullptr;
        g_hMainWnd = nullptr;
        g_bAutoPlay = true;
        g_bSingleMove = false;
        g_bAlwaysPlayAgain = true;
        g_nPlaySpeed = 1;
        ASSERT_TRUE(m_table.Start("--room regular --seed 7"));
        SetForegroundWindow(m_table.Frame());
        ASSERT_TRUE(Locate(-1, nullptr));
    }
    void TearDown() override
    {
        g_bAutoPlay = false;
        g_bSingleMove = false;
        g_bAlwaysPlayAgain = true;
        g_nPlaySpeed = 2;
        g_hConfirmedGameWnd = nullptr;
    }

    // Locates the game until the anchor is the one the table reports for its screen and,
    // with a detector, until that detector has moved its region onto its button.
    bool Locate(int nScreenKind, char (GameScreen::*detect)())
    {
        const DWORD dwTimeoutMs = Deadline(5000);
        for (DWORD dwStart = GetTickCount(); GetTickCount() - dwStart < dwTimeoutMs; WaitPumping(50)) {
            std::string line = m_table.Last("screen ");
            POINT anchor = ParsePoint(LogValue(line, "anchor"));
            if (!m_screen.LocateGame() || m_screen.GetAnchor().x != anchor.x ||
                m_screen.GetAnchor().y != anchor.y)
                continue;
            if (nScreenKind >= 0 && g_nScreenKind != nScreenKind)
                continue;
            if (!detect || (m_screen.*detect)() == 'X')
                return true;
        }
        return false;
    }

    // Plays the list and returns the clicks the table received; the answer must tell whether
    // any was pressed. Under Wine the pointer drifts back to where the X pointer last rested a
    // while after a synthetic move, so it is first brought to rest beside the table.
    std::vector<LoggedClick> Play(const ActionList& actions)
    {
        SettlePointer();
        InputLog input;
        const size_t nFrom = m_table.Lines().size();
        const bool bPressed = m_screen.PlayActions(actions);
        return ClicksOfThePresses(input, nFrom, bPressed);
    }

    // The clicks the table took after its first nFrom lines, once it has taken every press that
    // the system took in: each lands on the page.
    std::vector<LoggedClick> ClicksOfThePresses(InputLog& input, size_t nFrom, bool bPressed)
    {
        EXPECT_TRUE(CatchUp(input));
        const size_t nPresses = CountPresses(input);
        EXPECT_EQ(bPressed, nPresses > 0) << "the answer to whether a press was sent";
        EXPECT_TRUE(WaitUntil([&] { return ClicksSince(m_table, nFrom).size() >= nPresses; }, 2000))
            << nPresses << " presses, not all of them on the table";
        return ClicksSince(m_table, nFrom);
    }

    TableProcess m_table;
    GameScreen m_screen;
};

} // namespace

TEST(PlayActionsPause, IsTheStepDelayPlus100TimesThePlaySpeed)
{
    struct Case
    {
        int nStepDelay, nSpeed;
        DWORD dwPause;
    };
    const Case kCases[] = {{500, 2, 1200}, {10, 1, 110}, {500, 10, 6000}, {10, 10, 1100}};
    for (const Case& c : kCases) {
        g_nStepDelay = c.nStepDelay;
        g_nPlaySpeed = c.nSpeed;
        EXPECT_EQ(GameScreen::GetStepPauseMs(), c.dwPause) << c.nStepDelay << " x " << c.nSpeed;
    }
    g_nStepDelay = 500;
    g_nPlaySpeed = 2;
}

TEST_F(PlayActionsTest, RegionClicksLandInTheirRegionsAndHintClicksBesideTheHint)
{
    GdiLeakCheck check;
    // The lobby's Join button, found by the detector of position 18.
    ASSERT_TRUE(Locate(ScreenBackButton, &GameScreen::DetectFlag18));
    RECT rcJoin = m_screen.GetRegion(18);
    std::vector<LoggedClick> clicks = Play({18});
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_TRUE(Inside(rcJoin, clicks[0].window));
    EXPECT_EQ(clicks[0].target, "join");

    // The room notice's OK, found by the detector of position 26.
    ASSERT_TRUE(Locate(ScreenPartyTable, &GameScreen::DetectOkDialog));
    RECT rcOk = m_screen.GetRegion(26);
    clicks = Play({26});
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_TRUE(Inside(rcOk, clicks[0].window));
    EXPECT_EQ(clicks[0].target, "notice-ok");

    // Code 29 on the table before the game: 3 pixels right of the hint and 3 below it, or
    // 18 below it inside the band of the party table (corners included), never on it.
    ASSERT_TRUE(Locate(ScreenPartyTable, &GameScreen::DetectStartButton));
    const POINT a = m_screen.GetAnchor();
    struct Hint
    {
        POINT pt;
        bool bSolo;
        int dy;
    };
    const Hint kHints[] = {
        {{a.x + 202, a.y - 306}, false, 18}, {{a.x + 273, a.y - 277}, false, 18},
        {{a.x + 240, a.y - 290}, false, 18}, {{a.x + 201, a.y - 306}, false, 3},
        {{a.x + 273, a.y - 276}, false, 3},  {{a.x + 100, a.y - 150}, false, 3},
        {{a.x + 240, a.y - 290}, true, 3},
    };
    for (const Hint& hint : kHints) {
        SCOPED_TRACE(testing::Message() << "hint " << hint.pt.x - a.x << "," << hint.pt.y - a.y
                                        << (hint.bSolo ? " single player" : ""));
        g_ptHint = hint.pt;
        g_bSoloLayout = hint.bSolo;
        g_nScreenKind = hint.bSolo ? ScreenSoloDice : ScreenPartyTable;
        clicks = Play({29});
        g_bSoloLayout = false;
        g_nScreenKind = ScreenPartyTable;
        ASSERT_EQ(clicks.size(), 1u);
        RECT rcExpected = {hint.pt.x + 3, hint.pt.y + hint.dy, hint.pt.x + 6, hint.pt.y + hint.dy + 3};
        EXPECT_TRUE(Inside(rcExpected, clicks[0].window))
            << "clicked at " << clicks[0].window.x - hint.pt.x << "," << clicks[0].window.y - hint.pt.y
            << " from the hint";
    }
    g_ptHint = POINT{-1, -1};

    // Start Game, whose region lies where the button is drawn.
    RECT rcStart = m_screen.GetRegion(12);
    clicks = Play({12});
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_TRUE(Inside(rcStart, clicks[0].window));
    EXPECT_EQ(clicks[0].target, "start-game");
    EXPECT_EQ(check.Leaked(), 0) << check.Made();
}

// Regions 25 and 27 lie on the lobby's plain background: their clicks change nothing.
TEST_F(PlayActionsTest, NothingIsClickedWhenPlayMustStop)
{
    // The primary button held (a single move, so that only the button holds the play back).
    g_bSingleMove = true;
    SettlePointer();
    {
        HeldButton held;
        EXPECT_TRUE(Play({25, 27}).empty()) << "primary button held";
    }
    EXPECT_EQ(Play({25}).size(), 1u) << "primary button released";

    EXPECT_EQ(Play({-1, 38, 25}).size(), 1u) << "codes without a region click nothing";

    g_bAutoPlay = false;
    EXPECT_TRUE(Play({25, 27}).empty()) << "auto-play off";
    g_bAutoPlay = true;
    EXPECT_TRUE(Play({}).empty()) << "empty list";

    // Another window in front stops an auto-play run, not a single move.
    PictureWindow front("QvFront", "Front", RECT{1100, 900, 1200, 980});
    front.Raise();
    g_bSingleMove = false;
    EXPECT_TRUE(Play({25, 27}).empty()) << "game not in front";
    g_bSingleMove = true;
    EXPECT_EQ(Play({25}).size(), 1u) << "game not in front, single move";

    // The end of a game stops auto-play unless it plays again or makes a single move.
    ASSERT_TRUE(Locate(-1, nullptr));
    SetForegroundWindow(m_table.Frame());
    ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == m_table.Frame(); }, 1000));
    g_bSingleMove = false;
    g_bAlwaysPlayAgain = false;
    EXPECT_TRUE(Play({27}).empty()) << "game over code";
    std::vector<LoggedClick> clicks = Play({25, 16});
    EXPECT_EQ(clicks.size(), 1u) << "the list stops at the game over code";
    g_bSingleMove = true;
    RECT rcGameOver = m_screen.GetRegion(27);
    clicks = Play({27});
    ASSERT_EQ(clicks.size(), 1u) << "game over code, single move";
    EXPECT_TRUE(Inside(rcGameOver, clicks[0].window));
    g_bSingleMove = false;
    g_bAlwaysPlayAgain = true;
    EXPECT_EQ(Play({27}).size(), 1u) << "game over code, playing again";

    // Auto-play switched off by a handler that runs during the pause after the first click.
    SettlePointer();
    InputLog input;
    const size_t nFrom = m_table.Lines().size();
    SetTimer(nullptr, 0, 100, StopAutoPlay);
    const bool bPressed = m_screen.PlayActions({25, 27});
    EXPECT_EQ(ClicksOfThePresses(input, nFrom, bPressed).size(), 1u)
        << "auto-play switched off during the pause";
}

TEST_F(PlayActionsTest, PausesWithMessagesPumpedBetweenClicksOnly)
{
    const UINT kProbe = WM_APP + 7;
    MSG msg;
    InputLog input;
    // One click: no pause, so the probe is still waiting in the queue afterwards.
    PostThreadMessageA(GetCurrentThreadId(), kProbe, 0, 0);
    const size_t nFrom = m_table.Lines().size();
    m_screen.PlayActions({25});
    EXPECT_TRUE(PeekMessageA(&msg, nullptr, kProbe, kProbe, PM_REMOVE)) << "no pause after the last click";

    // Two clicks: the pause between them lasts the step pause and pumps the queue.
    PostThreadMessageA(GetCurrentThreadId(), kProbe, 0, 0);
    DWORD dwStart = GetTickCount();
    m_screen.PlayActions({25, 27});
    DWORD dwElapsed = GetTickCount() - dwStart;
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, kProbe, kProbe, PM_REMOVE))
        << "messages pumped during the pause";
    EXPECT_GE(dwElapsed, GameScreen::GetStepPauseMs());
    EXPECT_EQ(ClicksOfThePresses(input, nFrom, true).size(), 3u);
}

// A click that would not land on the game as it was read presses nothing anywhere, the codes
// after it are dropped, and the answer says so. Single moves, so that the foreground test does
// not stop them first.
TEST_F(PlayActionsTest, ClicksOnlyOnTheGameAsItWasRead)
{
    g_bSingleMove = true;
    InputLog input;
    auto Presses = [&](const ActionList& actions) {
        SettlePointer();
        input.Clear();
        const bool bPressed = m_screen.PlayActions(actions);
        EXPECT_TRUE(CatchUp(input));
        EXPECT_EQ(bPressed, input.Presses() > 0) << "the answer to whether a press was sent";
        return input.Presses();
    };
    EXPECT_EQ(Presses({25}), 2u) << "down and up on the game as read";

    g_ptHint = POINT{-1, -1};
    EXPECT_EQ(Presses({29, 25}), 0u) << "a hint click without a hint";
    // What the engine chose from the dice and cells of an earlier single-player screen.
    const RECT& rc27 = m_screen.GetRegion(27);
    g_ptHint = POINT{rc27.left, rc27.top};
    g_bSoloLayout = true;
    g_nScreenKind = ScreenSoloPlay;
    EXPECT_EQ(Presses({29, 25}), 0u) << "a hint click on a single-player screen without dice";
    g_nScreenKind = ScreenSoloDice;
    EXPECT_EQ(Presses({29}), 2u) << "a hint click on the single-player dice screen";
    g_bSoloLayout = false;
    g_nScreenKind = ScreenPartyTable;
    g_ptHint = POINT{-1, -1};
    EXPECT_EQ(Presses({0, 11, 28, 29}), 0u) << "regions left at the dummy on the window's frame";

    RECT rcFrame;
    GetWindowRect(m_table.Frame(), &rcFrame);
    EXPECT_TRUE(EqualRect(&rcFrame, &m_screen.GetCaptureRect())) << "the rectangle the capture shows";
    const RECT& rc25 = m_screen.GetRegion(25);
    {
        PictureWindow cover("QvCover", "Cover",
                            RECT{rcFrame.left + rc25.left - 20, rcFrame.top + rc25.top - 20,
                                 rcFrame.left + rc25.right + 20, rcFrame.top + rc25.bottom + 20});
        SetWindowPos(cover.Handle(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        cover.Raise();
        EXPECT_EQ(Presses({25, 27}), 0u) << "covered by an always-on-top window";
    }
    SetWindowPos(m_table.Frame(), nullptr, rcFrame.left + 12, rcFrame.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    EXPECT_EQ(Presses({25, 27}), 0u) << "moved since it was read";
    SetWindowPos(m_table.Frame(), nullptr, 0, 0, rcFrame.right - rcFrame.left + 12,
                 rcFrame.bottom - rcFrame.top, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_EQ(Presses({25, 27}), 0u) << "resized since it was read";
    SetWindowPos(m_table.Frame(), nullptr, rcFrame.left, rcFrame.top, rcFrame.right - rcFrame.left,
                 rcFrame.bottom - rcFrame.top, SWP_NOZORDER);
    SetForegroundWindow(m_table.Frame());
    WaitPumping(200);
    EXPECT_EQ(Presses({25}), 2u) << "back where it was read";

    m_table.Stop();
    EXPECT_EQ(Presses({25, 27}), 0u) << "closed since it was read";
}
