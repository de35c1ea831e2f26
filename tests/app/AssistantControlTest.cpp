// The user's controls over a running Quorvane.exe beside the testbed table, both as their own
// processes: the stop gesture, closing the game's window, and a page that is slow to answer.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/app/AssistantProcess.h"
#include "tests/app/TableGameLog.h"
#include "tests/testbed/TableProcess.h"
#include "tests/toolkit/InputLog.h"

namespace {

const int kIdAutoPlay = 1003;
const char* const kTablePlace = " --pos 250,20 --size 900,760";
const char* const kQuickSettings = "[SPEED]\nPlaySpeed:=1\n[AUTO-PLAY]\nAlwaysPlayAgain:=0\n";

void SendButton(DWORD dwFlags)
{
    INPUT input = {};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = dwFlags;
    SendInput(1, &input, sizeof(input));
}

// Holds the primary button down at the point. A click of the assistant's own may move the
// pointer between the move and the press: then the press is let go and made again.
bool PressAt(POINT pt)
{
    for (int nTry = 0; nTry < 10; ++nTry) {
        MovePointerSteadily(pt);
        SendButton(MOUSEEVENTF_LEFTDOWN);
        Sleep(150);
        POINT now = {};
        GetCursorPos(&now);
        if (now.x == pt.x && now.y == pt.y)
            return true;
        SendButton(MOUSEEVENTF_LEFTUP);
    }
    return false;
}

class AssistantAtTable : public ::testing::Test
{
protected:
    // The table and the assistant up, auto-play on and the first clicks played.
    void StartPlaying(const std::string& arguments)
    {
        ASSERT_TRUE(m_table.Start(arguments + kTablePlace));
        MovePointerSteadily(kRestPoint);
        ASSERT_TRUE(m_assistant.Start(kQuickSettings));
        ASSERT_TRUE(m_assistant.SwitchAutoPlayOn(30000)) << m_table.Tail(8);
        for (DWORD dwStart = GetTickCount(); CountClicks(m_table) < 3 && GetTickCount() - dwStart < 20000;)
            Sleep(50);
        ASSERT_GE(CountClicks(m_table), 3u) << m_table.Tail(8);
    }

    TableProcess m_table;
    AssistantProcess m_assistant;
};

TEST_F(AssistantAtTable, HoldingThePrimaryButtonStillStopsAutoPlay)
{
    StartPlaying("--solo classic --seed 31");
    ASSERT_TRUE(PressAt(kRestPoint));
    Sleep(2000);
    const bool bOnWhileHeld = m_assistant.IsAutoPlayOn();
    const bool bStopped = m_assistant.WaitForAutoPlay(false, 6000);
    SendButton(MOUSEEVENTF_LEFTUP);
    EXPECT_TRUE(bOnWhileHeld) << "stopped before the button was held three seconds";
    EXPECT_TRUE(bStopped) << "the held button did not stop auto-play";
    // Once stopped it stays stopped: nothing clicks after the button is let go.
    const size_t nClicks = CountClicks(m_table);
    Sleep(1500);
    EXPECT_FALSE(m_assistant.IsAutoPlayOn());
    EXPECT_EQ(CountClicks(m_table), nClicks);
}

TEST_F(AssistantAtTable, HoldingTheButtonOnAutoPlayItselfDoesNotStopIt)
{
    StartPlaying("--solo classic --seed 32");
    RECT rc;
    GetWindowRect(GetDlgItem(m_assistant.Dialog(), kIdAutoPlay), &rc);
    const POINT pt = {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
    ASSERT_TRUE(PressAt(pt));
    Sleep(5000);
    EXPECT_TRUE(m_assistant.IsAutoPlayOn());
    // Let go on the button: a click, which switches auto-play off.
    SendButton(MOUSEEVENTF_LEFTUP);
    EXPECT_TRUE(m_assistant.WaitForAutoPlay(false, 3000));
}

TEST_F(AssistantAtTable, ClosingTheGameWindowStopsAutoPlayWithNoFurtherClick)
{
    StartPlaying("--room regular --seed 33");
    InputLog input;
    m_table.Stop();
    input.Clear();
    EXPECT_TRUE(m_assistant.WaitForAutoPlay(false, 5000));
    Sleep(1000);
    EXPECT_EQ(CountPresses(input), 0);
}

} // namespace
