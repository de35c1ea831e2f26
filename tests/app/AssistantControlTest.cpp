// The user's controls over a running Quorvane.exe beside the testbed table, both as their own
// processes: the stop gesture, closing the game's window, and a page that is slow to answer.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/app/AssistantProcess.h"
#include "tests/app/TableGameLog.h"
#include "tests/testbed/TableProcess.h"
#include "tests/toolkit/InputLog.h"
#include "toolkit/Input.h"

namespace {

const int kIdAutoPlay = 1003;
const char* const kTablePlace = " --pos 250,20 --size 900,760";
const char* const kQuickSettings = "[SPEED]\nPlaySpeed:=1\n[AUTO-PLAY]\nAlwaysPlayAgain:=0\n";
// Auto-play that goes on into the next game: only the user stops it.
const char* const kPlayOnSettings = "[SPEED]\nPlaySpeed:=1\n[AUTO-PLAY]\nAlwaysPlayAgain:=1\n";
const DWORD kStopGestureMs = 3000;

// The user's primary button, down or up, as a mouse sends it: without the program's mark, and
// at the point named in the event itself, so that no move of the program's own comes between.
void SendUserButton(DWORD dwFlags, POINT pt)
{
    INPUT input = {};
    input.type = INPUT_MOUSE;
    input.mi.dx = AbsoluteMouseCoordinate(pt.x, GetSystemMetrics(SM_CXSCREEN));
    input.mi.dy = AbsoluteMouseCoordinate(pt.y, GetSystemMetrics(SM_CYSCREEN));
    input.mi.dwFlags = dwFlags | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    SendInput(1, &input, sizeof(input));
}

bool IsOurPress(const LoggedInput& record)
{
    return record.bOwn && record.message == WM_LBUTTONDOWN;
}

bool IsUsersPress(const LoggedInput& record)
{
    return !record.bOwn && record.message == WM_LBUTTONDOWN;
}

// The records of one click of ours: the pointer moved onto the game, the button down and up at
// that point, and the pointer put back where it was, off the table.
enum class ClickRecord
{
    MoveOntoTheGame,
    Down,
    Up,
    MoveBack,
};

bool IsOurRecord(ClickRecord kind, const LoggedInput& record, const RECT& rcGame)
{
    if (!record.bOwn)
        return false;
    switch (kind) {
    case ClickRecord::MoveOntoTheGame:
        return record.message == WM_MOUSEMOVE && PtInRect(&rcGame, record.pt);
    case ClickRecord::Down:
        return record.message == WM_LBUTTONDOWN;
    case ClickRecord::Up:
        return record.message == WM_LBUTTONUP;
    case ClickRecord::MoveBack:
        return record.message == WM_MOUSEMOVE && !PtInRect(&rcGame, record.pt);
    }
    return false;
}

size_t CountOurPressesFrom(const std::vector<LoggedInput>& records, size_t nFrom)
{
    return std::count_if(records.begin() + std::min(nFrom, records.size()), records.end(), IsOurPress);
}

class AssistantAtTable : public ::testing::Test
{
protected:
    // The table and the assistant up, auto-play on and the first clicks played.
    void StartPlaying(const std::string& arguments, const char* pszSettings = kQuickSettings)
    {
        ASSERT_TRUE(m_table.Start(arguments + kTablePlace));
        MovePointerSteadily(kRestPoint);
        ASSERT_TRUE(m_assistant.Start(pszSettings));
        ASSERT_TRUE(m_assistant.SwitchAutoPlayOn(30000)) << m_table.Tail(8);
        ASSERT_TRUE(WaitUntil([&] { return CountClicks(m_table) >= 3; }, 20000)) << m_table.Tail(8);
    }

    // Holds the primary button down at the point right after the next record of ours of the kind
    // (the log wakes the test as soon as it comes) and answers the index of the user's press in
    // the log, or InputLog::kNone. The pointer rests at the point first, so that our clicks put it
    // back there: under Wine, while a low-level hook is in place, a synthetic move leaves the X
    // pointer where it was, and the pointer reads as that again a moment later; SetCursorPos moves
    // it, and the X events of that move are taken in before the press. A press that another
    // record of ours overtook is let go off the dialog, where it clicks nothing, and made again
    // after a later click. dwPressed is when the press was sent.
    // With bPointAgain the pointer is put at the point once more right before the press, for a
    // press that must land there: our click may have moved the X pointer onto the page, and
    // Wine would then take the press to be where that pointer is.
    size_t HoldRightAfter(ClickRecord kind, POINT pt, DWORD& dwPressed, bool bPointAgain = false)
    {
        RECT rcGame;
        GetWindowRect(m_table.Frame(), &rcGame);
        for (int nTry = 0; nTry < 10; ++nTry) {
            SetCursorPos(pt.x, pt.y);
            WaitForPointerAt(pt);
            const size_t nOurs = m_input.WaitFor(
                m_input.Inputs().size(), [&](const LoggedInput& r) { return IsOurRecord(kind, r, rcGame); },
                Deadline(10000));
            if (nOurs == InputLog::kNone)
                return InputLog::kNone;
            if (bPointAgain) {
                SetCursorPos(pt.x, pt.y);
                WaitForPointerAt(pt);
            }
            dwPressed = GetTickCount();
            SendUserButton(MOUSEEVENTF_LEFTDOWN, pt);
            const size_t nPress = m_input.WaitFor(nOurs + 1, IsUsersPress, Deadline(1000));
            if (nPress == InputLog::kNone)
                return InputLog::kNone;
            const std::vector<LoggedInput> records = m_input.Inputs();
            if (std::none_of(records.begin() + nOurs + 1, records.begin() + nPress,
                             [](const LoggedInput& r) { return r.bOwn; }))
                return nPress;
            SendUserButton(MOUSEEVENTF_LEFTUP, kRestPoint);
        }
        return InputLog::kNone;
    }

    TableProcess m_table;
    AssistantProcess m_assistant;
    InputLog m_input;
};

// However the user's hold falls against a click of ours (just before our press, during it, just
// after it, or after the whole click), nothing of ours is pressed from the user's press on, and
// the hold stops auto-play once it has lasted three seconds, not before. Once stopped it stays
// stopped: nothing is pressed after the button is let go.
TEST_F(AssistantAtTable, HoldingThePrimaryButtonStillStopsAutoPlay)
{
    struct Timing
    {
        const char* what;
        ClickRecord after;
    };
    const Timing kTimings[] = {
        {"between our move and our press", ClickRecord::MoveOntoTheGame},
        {"during our press", ClickRecord::Down},
        {"between our press and putting the pointer back", ClickRecord::Up},
        {"after our click", ClickRecord::MoveBack},
    };
    StartPlaying("--solo classic --seed 31", kPlayOnSettings);
    for (const Timing& timing : kTimings) {
        SCOPED_TRACE(timing.what);
        ASSERT_TRUE(m_assistant.SwitchAutoPlayOn(30000));
        DWORD dwPressed = 0;
        const size_t nPress = HoldRightAfter(timing.after, kRestPoint, dwPressed);
        ASSERT_NE(nPress, InputLog::kNone) << "the user's press did not land " << timing.what;
        const bool bStopped = m_assistant.WaitForAutoPlay(false, 8000);
        const DWORD dwHeldMs = GetTickCount() - dwPressed;
        const size_t nHeldPresses = CountOurPressesFrom(m_input.Inputs(), nPress);
        SendUserButton(MOUSEEVENTF_LEFTUP, kRestPoint);
        EXPECT_TRUE(bStopped) << "the held button did not stop auto-play";
        EXPECT_GE(dwHeldMs, kStopGestureMs) << "stopped before the button was held three seconds";
        EXPECT_EQ(nHeldPresses, 0u) << "pressed while the user held the button";
        EXPECT_EQ(m_input.WaitFor(m_input.Inputs().size(), IsOurPress, Deadline(1500)), InputLog::kNone)
            << "pressed after it stopped";
        EXPECT_FALSE(m_assistant.IsAutoPlayOn());
    }
}

TEST_F(AssistantAtTable, HoldingTheButtonOnAutoPlayItselfDoesNotStopIt)
{
    StartPlaying("--solo classic --seed 32");
    const HWND hButton = GetDlgItem(m_assistant.Dialog(), kIdAutoPlay);
    RECT rc;
    GetWindowRect(hButton, &rc);
    const POINT pt = {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
    DWORD dwPressed = 0;
    const size_t nPress = HoldRightAfter(ClickRecord::MoveBack, pt, dwPressed, true);
    ASSERT_NE(nPress, InputLog::kNone);
    EXPECT_TRUE(WaitUntil([&] { return (SendMessageA(hButton, BM_GETSTATE, 0, 0) & BST_PUSHED) != 0; }, 1000))
        << "the user's press did not reach the button";
    EXPECT_FALSE(m_assistant.WaitForAutoPlay(false, kStopGestureMs + 2000))
        << "the hold on the button stopped it";
    EXPECT_EQ(CountOurPressesFrom(m_input.Inputs(), nPress), 0u) << "pressed while the user held the button";
    // Let go on the button: a click, which switches auto-play off.
    SendUserButton(MOUSEEVENTF_LEFTUP, pt);
    EXPECT_TRUE(m_assistant.WaitForAutoPlay(false, 3000));
}

TEST_F(AssistantAtTable, ClosingTheGameWindowStopsAutoPlayWithNoFurtherClick)
{
    StartPlaying("--room regular --seed 33");
    m_table.Stop();
    const size_t nClosed = m_input.Inputs().size();
    EXPECT_TRUE(m_assistant.WaitForAutoPlay(false, 5000));
    EXPECT_EQ(m_input.WaitFor(nClosed, IsOurPress, Deadline(1000)), InputLog::kNone);
}

} // namespace
