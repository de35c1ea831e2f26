// The user's controls over a running Quorvane.exe beside the testbed table, both as their own
// processes: the stop gesture, closing the game's window, and a page that is slow to answer.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/app/AssistantProcess.h"
#include "tests/app/TableGameLog.h"
#include "tests/testbed/TableProcess.h"

namespace {

const int kIdAutoPlay = 1003;
const char* const kTablePlace = " --pos 250,20 --size 900,760";
const char* const kQuickSettings = "[SPEED]\nPlaySpeed:=1\n[AUTO-PLAY]\nAlwaysPlayAgain:=0\n";

// Counts the primary-button presses that reach the desktop from any process, while the
// thread that made it pumps its messages.
class PressCounter
{
public:
    PressCounter() { s_hHook = SetWindowsHookExA(WH_MOUSE_LL, &Proc, GetModuleHandleA(nullptr), 0); }
    ~PressCounter() { UnhookWindowsHookEx(s_hHook); }
    PressCounter(const PressCounter&) = delete;
    PressCounter& operator=(const PressCounter&) = delete;

    static int Count() { return s_nPresses; }
    static void Reset() { s_nPresses = 0; }

private:
    static LRESULT CALLBACK Proc(int nCode, WPARAM wParam, LPARAM lParam)
    {
        if (nCode == HC_ACTION && wParam == WM_LBUTTONDOWN)
            ++s_nPresses;
        return CallNextHookEx(s_hHook, nCode, wParam, lParam);
    }
    static HHOOK s_hHook;
    static int s_nPresses;
};
HHOOK PressCounter::s_hHook = nullptr;
int PressCounter::s_nPresses = 0;

void Pump(DWORD dwMs)
{
    for (DWORD dwStart = GetTickCount(); GetTickCount() - dwStart < dwMs; Sleep(5)) {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageA(&msg);
    }
}

bool PumpUntil(const AssistantProcess& assistant, bool bAutoPlayOn, DWORD dwTimeoutMs)
{
    for (DWORD dwStart = GetTickCount(); GetTickCount() - dwStart < dwTimeoutMs; Pump(20)) {
        if (assistant.IsAutoPlayOn() == bAutoPlayOn)
            return true;
    }
    return assistant.IsAutoPlayOn() == bAutoPlayOn;
}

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

size_t CountClicks(const TableProcess& table)
{
    size_t n = 0;
    for (const std::string& line : table.Lines())
        n += StartsWith(line, "click ");
    return n;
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
        bool bOn = false;
        for (DWORD dwStart = GetTickCount(); !bOn && GetTickCount() - dwStart < 30000;) {
            m_assistant.ClickButton(kIdAutoPlay);
            bOn = m_assistant.WaitForAutoPlay(true, 1000);
        }
        ASSERT_TRUE(bOn) << m_table.Tail(8);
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
    PressCounter presses;
    m_table.Stop();
    PressCounter::Reset();
    EXPECT_TRUE(PumpUntil(m_assistant, false, 5000));
    Pump(1000);
    EXPECT_EQ(PressCounter::Count(), 0);
}

// The browser minimised and restored again and again during auto-play: a minimised window is
// no game window, so auto-play goes off and the user starts it again; the page fit never acts
// on the window while it restores, the window stays on the work area at the page's size, and
// the game comes to its end with every click on a target.
TEST_F(AssistantAtTable, ThirtyMinimiseAndRestoreCyclesDoNotStopTheGame)
{
    const int kCycles = 30;
    StartPlaying("--room regular --seed 35");
    const HWND hFrame = m_table.Frame();
    for (int i = 0; i < kCycles && !m_table.WaitFor("game over", 0, 0); ++i) {
        ShowWindow(hFrame, SW_MINIMIZE);
        Sleep(700);
        ShowWindow(hFrame, SW_RESTORE);
        SetForegroundWindow(hFrame);
        Sleep(300);
        for (DWORD dwStart = GetTickCount(); !m_assistant.IsAutoPlayOn() && GetTickCount() - dwStart < 10000;) {
            m_assistant.ClickButton(kIdAutoPlay);
            m_assistant.WaitForAutoPlay(true, 1000);
        }
        ASSERT_TRUE(m_assistant.IsAutoPlayOn()) << "cycle " << i << "\n" << m_table.Tail(8);
        Sleep(500);
    }
    ASSERT_TRUE(m_table.WaitFor("game over", 0, 300000)) << m_table.Tail(20);

    RECT rcFrame, rcPage, rcInside;
    GetWindowRect(hFrame, &rcFrame);
    GetWindowRect(m_table.Page(), &rcPage);
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof(monitor);
    GetMonitorInfo(MonitorFromWindow(hFrame, MONITOR_DEFAULTTONEAREST), &monitor);
    IntersectRect(&rcInside, &rcFrame, &monitor.rcWork);
    EXPECT_TRUE(EqualRect(&rcInside, &rcFrame)) << "the window left the work area";
    EXPECT_EQ(rcPage.right - rcPage.left, 848);
    EXPECT_EQ(rcPage.bottom - rcPage.top, 600);
    const TableGameLog log(m_table.Lines());
    EXPECT_EQ(log.cells.size(), 13u);
    EXPECT_TRUE(log.refused.empty()) << log.refused.front();
    const std::vector<std::string> lines = m_table.Lines();
    for (size_t i = 0; i < lines.size(); ++i) {
        if (StartsWith(lines[i], "click ") && LogValue(lines[i], "target") == "none") {
            std::string context;
            for (size_t j = i > 12 ? i - 12 : 0; j < i + 3 && j < lines.size(); ++j)
                context += lines[j] + "\n";
            ADD_FAILURE() << context;
        }
    }
}

// A page that does not answer for a while (a busy browser): the click waiting in its queue
// is not joined by copies of itself, each of which would be played when the page wakes up.
TEST_F(AssistantAtTable, APageThatIsSlowToAnswerGetsEachClickOnce)
{
    StartPlaying("--solo challenge --seed 34");
    PressCounter presses;
    int nFreezes = 0;
    while (nFreezes < 4 && !m_table.WaitFor("game over", 0, 0)) {
        Pump(1500);
        if (SuspendThread(m_table.MainThread()) == static_cast<DWORD>(-1))
            break;
        PressCounter::Reset();
        Pump(2500);
        const int nPresses = PressCounter::Count();
        ResumeThread(m_table.MainThread());
        EXPECT_LE(nPresses, 1) << "clicks pressed while the page was frozen";
        ++nFreezes;
    }
    EXPECT_EQ(nFreezes, 4);
    ASSERT_TRUE(m_table.WaitFor("game over", 0, 300000)) << m_table.Tail(20);
    const TableGameLog log(m_table.Lines());
    EXPECT_EQ(log.cells.size(), 13u);
    EXPECT_TRUE(log.twice.empty());
    EXPECT_TRUE(log.refused.empty()) << log.refused.front();
    EXPECT_EQ(log.nFinal, log.nSum);
}

} // namespace
