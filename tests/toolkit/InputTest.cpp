#include "toolkit/Input.h"

#include "tests/toolkit/Deadline.h"
#include "tests/toolkit/InputLog.h"
#include "tests/toolkit/TestWindow.h"
#include "toolkit/Wait.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// Where the pointer rests between clicks: on the bare desktop, off the test window.
const POINT kHome = {200, 200};

class Input : public testing::Test
{
protected:
    void SetUp() override
    {
        m_window.Settle();
        m_offset = m_window.ClientOffset();
        SettlePointer();
    }
    void TearDown() override
    {
        if (GetSystemMetrics(SM_SWAPBUTTON))
            SwapMouseButton(FALSE);
    }

    // Under Wine the thread of a window that holds the X pointer reports the pointer's X position,
    // which may still be the old one just after a synthetic move and so pull the move back: a
    // click started with the pointer resting on the window landed where the pointer had been.
    // The pointer therefore rests off the window, long enough for every X event to be seen.
    void SettlePointer()
    {
        SetCursorPos(kHome.x, kHome.y);
        POINT pt = {};
        for (int i = 0; i < 100 && (GetCursorPos(&pt), pt.x != kHome.x || pt.y != kHome.y); i++)
            WaitPumping(5);
        WaitPumping(100);
        m_window.ClearMessages();
        m_log.Clear();
    }

    // The window's mouse messages once it has taken at least n of them, or all it has at the
    // deadline: a busy machine hands a click's up over later than its down.
    static std::vector<MouseMessage> WaitForMessages(TestWindow& window, size_t n)
    {
        WaitUntil([&] { return window.Messages().size() >= n; }, 1000);
        return window.Messages();
    }

    // Sends one button event, the program's own (marked) or the user's, and waits until every hook
    // has taken it.
    void SendButton(DWORD dwFlags, bool bOwn)
    {
        const size_t nFrom = m_log.Inputs().size();
        INPUT input = {};
        input.type = INPUT_MOUSE;
        input.mi.dwFlags = dwFlags;
        input.mi.dwExtraInfo = bOwn ? kOwnInputMark : 0;
        SendInput(1, &input, sizeof(input));
        ASSERT_NE(m_log.WaitFor(
                      nFrom, [](const LoggedInput&) { return true; }, Deadline(1000)),
                  InputLog::kNone);
    }

    // Under Wine the cursor drifts back to wherever the X pointer last rested some 100 ms after a
    // synthetic move, restored or not, so the restore is read from the records the system took:
    // the pointer's last record is a move that lands exactly at home.
    void ExpectRecords(POINT ptClick, const std::vector<UINT>& buttons, bool bRestored)
    {
        std::vector<MouseMessage> records = m_log.Records();
        ASSERT_EQ(records.size(), 1 + buttons.size() + bRestored);
        for (size_t i = 0; i < records.size(); i++) {
            bool bHome = bRestored && i + 1 == records.size();
            UINT expected = i == 0 || bHome ? UINT(WM_MOUSEMOVE) : buttons[i - 1];
            POINT at = bHome ? kHome : ptClick;
            EXPECT_EQ(records[i].message, expected) << "record " << i;
            EXPECT_EQ(records[i].pt.x, at.x) << "record " << i;
            EXPECT_EQ(records[i].pt.y, at.y) << "record " << i;
        }
    }

    // The two values ClickInRect will draw for its point, after srand(nSeed).
    static POINT PredictPoint(unsigned nSeed, int x1, int y1, int x2, int y2)
    {
        std::srand(nSeed);
        int r1 = std::rand(), r2 = std::rand();
        std::srand(nSeed);
        return POINT{x2 > x1 ? x1 + r1 % (x2 - x1) : x1, y2 > y1 ? y1 + r2 % (y2 - y1) : y1};
    }

    TestWindow m_window{500, 400, 300, 220, nullptr, WS_OVERLAPPED | WS_CAPTION};
    InputLog m_log;
    POINT m_offset = {};
};

// A page window whose thread stops pumping while it is busy. Busy, it answers the first message
// sent to it and then has another thread resize it (a resize of another thread's window is sent
// to that thread, and waits for it); it watches the resize arrive and then one more message queue
// behind it, and only then works them off, in the order they came. It records the order in which
// it handled WM_NULL and WM_SIZE.
class BusyPage
{
public:
    BusyPage(int x, int y, int nWidth, int nHeight) : m_hReady(CreateEventA(nullptr, FALSE, FALSE, nullptr))
    {
        m_thread = std::thread([=] { Run(x, y, nWidth, nHeight); });
        WaitForSingleObject(m_hReady, INFINITE);
    }
    ~BusyPage()
    {
        PostMessage(m_hWnd, WM_CLOSE, 0, 0);
        m_thread.join();
        if (m_resizer.joinable())
            m_resizer.join();
        CloseHandle(m_hReady);
    }
    BusyPage(const BusyPage&) = delete;
    BusyPage& operator=(const BusyPage&) = delete;

    HWND Handle() const { return m_hWnd; }
    // Returns once the thread is busy; the resize, when it comes, is to nWidth x nHeight.
    void BecomeBusy(int nWidth, int nHeight)
    {
        m_size = {nWidth, nHeight};
        PostMessage(m_hWnd, kBecomeBusy, 0, 0);
        WaitForSingleObject(m_hReady, INFINITE);
    }
    std::vector<UINT> Handled()
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        return m_handled;
    }

private:
    static const UINT kBecomeBusy = WM_APP;

    void Run(int x, int y, int nWidth, int nHeight)
    {
        static const char kClass[] = "QuorvaneBusyPage";
        WNDCLASSA wc = {};
        wc.lpfnWndProc = WndProc;
        wc.hInstance = GetModuleHandle(nullptr);
        wc.lpszClassName = kClass;
        RegisterClassA(&wc);
        m_hWnd = CreateWindowExA(WS_EX_TOPMOST | WS_EX_NOACTIVATE, kClass, "busy page", WS_POPUP | WS_VISIBLE,
                                 x, y, nWidth, nHeight, nullptr, nullptr, GetModuleHandle(nullptr), this);
        SetEvent(m_hReady);
        MSG msg;
        while (GetMessage(&msg, nullptr, 0, 0) > 0)
            DispatchMessage(&msg);
    }

    // Runs inside the handler of kBecomeBusy: nothing is pumped until it returns, but for the one
    // answer it gives.
    void BeBusy()
    {
        {
            std::lock_guard<std::mutex> guard(m_mutex);
            m_handled.clear();
        }
        GetQueueStatus(QS_SENDMESSAGE);
        SetEvent(m_hReady);
        WaitForNewSentMessage(); // the click's first check
        MSG msg;
        PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE);
        GetQueueStatus(QS_SENDMESSAGE);
        m_resizer = std::thread([this] {
            SetWindowPos(m_hWnd, nullptr, 0, 0, m_size.cx, m_size.cy,
                         SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        });
        WaitForNewSentMessage(); // the resize
        WaitForNewSentMessage(); // the click's check right before its press, behind the resize
    }

    // Until a message sent by another thread has arrived since the last look.
    static void WaitForNewSentMessage()
    {
        const DWORD dwTimeoutMs = Deadline(5000);
        for (DWORD dwStart = GetTickCount(); !(LOWORD(GetQueueStatus(QS_SENDMESSAGE)) & QS_SENDMESSAGE) &&
                                             GetTickCount() - dwStart < dwTimeoutMs;)
            Sleep(1);
    }

    static LRESULT CALLBACK WndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_NCCREATE)
            SetWindowLongPtr(
                hWnd, GWLP_USERDATA,
                reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCT*>(lParam)->lpCreateParams));
        auto* pThis = reinterpret_cast<BusyPage*>(GetWindowLongPtr(hWnd, GWLP_USERDATA));
        switch (message) {
        case kBecomeBusy:
            pThis->BeBusy();
            return 0;
        case WM_NULL:
        case WM_SIZE: {
            std::lock_guard<std::mutex> guard(pThis->m_mutex);
            pThis->m_handled.push_back(message);
            break;
        }
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
        }
        return DefWindowProc(hWnd, message, wParam, lParam);
    }

    HANDLE m_hReady;       // owned: set once the window is made, and once the thread is busy
    HWND m_hWnd = nullptr; // owned by m_thread, which destroys it
    SIZE m_size = {};
    std::mutex m_mutex;
    std::vector<UINT> m_handled;
    std::thread m_thread;
    std::thread m_resizer;
};

} // namespace

TEST(MouseCoordinates, NormaliseOverTheScreenSizeLessOne)
{
    EXPECT_EQ(AbsoluteMouseCoordinate(960, 1920), 32784);
    EXPECT_EQ(AbsoluteMouseCoordinate(540, 1080), 32797);
    EXPECT_EQ(AbsoluteMouseCoordinate(1919, 1920), 65535);
    EXPECT_EQ(AbsoluteMouseCoordinate(0, 1920), 0);
    EXPECT_EQ(AbsoluteMouseCoordinate(1, 1280), 51);
}

TEST_F(Input, ClicksLandInsideTheRectangleButNeverOnItsRightOrBottomEdge)
{
    struct Case
    {
        int x1, y1, x2, y2;
    } cases[] = {{40, 60, 43, 63}, {100, 50, 180, 120}, {70, 90, 70, 95}, {30, 40, 31, 40}};
    unsigned nSeed = 1;
    for (const Case& c : cases) {
        for (int nRepeat = 0; nRepeat < 6; nRepeat++, nSeed++) {
            SCOPED_TRACE(testing::Message()
                         << c.x1 << "," << c.y1 << "," << c.x2 << "," << c.y2 << " seed " << nSeed);
            SettlePointer();
            POINT expected = PredictPoint(nSeed, c.x1, c.y1, c.x2, c.y2);
            EXPECT_TRUE(ClickInRect(m_window.Handle(), c.x1, c.y1, c.x2, c.y2, 0, true, false, 20, 20));
            std::vector<MouseMessage> messages = WaitForMessages(m_window, 2);
            ASSERT_EQ(messages.size(), 2u);
            EXPECT_EQ(messages[0].message, UINT(WM_LBUTTONDOWN));
            EXPECT_EQ(messages[1].message, UINT(WM_LBUTTONUP));
            for (const MouseMessage& m : messages) {
                POINT game = {m.pt.x + m_offset.x, m.pt.y + m_offset.y};
                EXPECT_EQ(game.x, expected.x);
                EXPECT_EQ(game.y, expected.y);
                EXPECT_TRUE(game.x >= c.x1 && (game.x < c.x2 || c.x2 == c.x1));
                EXPECT_TRUE(game.y >= c.y1 && (game.y < c.y2 || c.y2 == c.y1));
            }
            RECT rc;
            GetWindowRect(m_window.Handle(), &rc);
            ExpectRecords({rc.left + expected.x, rc.top + expected.y}, {WM_LBUTTONDOWN, WM_LBUTTONUP}, true);
        }
    }
}

TEST_F(Input, ButtonsSwapsAndDoubleClicks)
{
    const std::vector<UINT> kLeft = {WM_LBUTTONDOWN, WM_LBUTTONUP}, kRight = {WM_RBUTTONDOWN, WM_RBUTTONUP},
                            kMiddle = {WM_MBUTTONDOWN, WM_MBUTTONUP};
    struct Case
    {
        int button;
        bool doubleClick, swapped, restore;
        std::vector<UINT> sent; // physical buttons
    } cases[] = {
        {0, false, false, true, kLeft},
        {1, false, false, true, kRight},
        {2, false, false, true, kMiddle},
        {0, true, false, true, {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDOWN, WM_LBUTTONUP}},
        {0, false, false, false, kLeft},
        // Swapped: 0 still presses the primary button, now the physical right; 2 stays the middle.
        {0, false, true, true, kRight},
        {1, false, true, true, kLeft},
        {2, false, true, true, kMiddle},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "button " << c.button << (c.doubleClick ? " double" : "")
                                        << (c.swapped ? " swapped" : "") << (c.restore ? "" : " stays"));
        SwapMouseButton(c.swapped);
        SettlePointer();
        POINT expected = PredictPoint(1, 50, 60, 60, 70);
        EXPECT_TRUE(
            ClickInRect(m_window.Handle(), 50, 60, 60, 70, c.button, c.restore, c.doubleClick, 20, 20));
        const std::vector<MouseMessage> messages = WaitForMessages(m_window, c.sent.size());
        RECT rc;
        GetWindowRect(m_window.Handle(), &rc);
        ExpectRecords({rc.left + expected.x, rc.top + expected.y}, c.sent, c.restore);
        // Wine hands injected buttons to windows unswapped, so the window's view is checked unswapped only.
        if (!c.swapped) {
            std::vector<UINT> seen;
            for (const MouseMessage& m : messages)
                seen.push_back(m.message);
            EXPECT_EQ(seen, c.sent);
        }
    }
}

TEST_F(Input, ADestroyedWindowGetsNothing)
{
    // A window that is gone, where the live one would be clicked.
    TestWindow gone(500, 400, 300, 220, nullptr, WS_OVERLAPPED | WS_CAPTION);
    HWND hGone = gone.Handle();
    gone.Destroy();

    std::srand(7);
    std::rand();
    std::rand();
    int nThird = std::rand();
    std::srand(7);
    EXPECT_FALSE(ClickInRect(hGone, 40, 40, 60, 60, 0, true, false, 20, 20));
    EXPECT_FALSE(Click(hGone, 40, 40, 60, 60, 0, true, 20, 0));
    WaitPumping(50);
    EXPECT_TRUE(m_window.Messages().empty());
    EXPECT_TRUE(m_log.Records().empty());
    POINT pt;
    GetCursorPos(&pt);
    EXPECT_EQ(pt.x, kHome.x);
    EXPECT_EQ(pt.y, kHome.y);
    // The two values for the point are drawn all the same.
    std::srand(7);
    ClickInRect(hGone, 40, 40, 60, 60, 0, true, false, 20, 20);
    EXPECT_EQ(std::rand(), nThird);
}

TEST_F(Input, ButtonStateFollowsTheSwap)
{
    struct Case
    {
        bool swapped;
        DWORD down, up;
        bool primary, secondary;
    } cases[] = {
        {false, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, true, false},
        {false, MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP, false, true},
        {true, MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP, true, false},
        {true, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.swapped ? "swapped " : "") << std::hex << c.down);
        SwapMouseButton(c.swapped);
        SettlePointer();
        EXPECT_FALSE(IsMouseButtonDown(false));
        EXPECT_FALSE(IsMouseButtonDown(true));
        SendButton(c.down, false);
        EXPECT_EQ(IsMouseButtonDown(false), c.primary);
        EXPECT_EQ(IsMouseButtonDown(true), c.secondary);
        SendButton(c.up, false);
    }
}

// The user's buttons are told from ours by our mark: a press of ours neither counts as the
// user's nor ends the user's hold, whichever of the two comes first.
TEST_F(Input, OurOwnPressesNeitherMakeNorEndTheUsersHold)
{
    struct Step
    {
        DWORD flags;
        bool own;
        bool primary, secondary; // what is reported after the step
    };
    struct Case
    {
        const char* what;
        std::vector<Step> steps;
    };
    const DWORD kLeftDown = MOUSEEVENTF_LEFTDOWN, kLeftUp = MOUSEEVENTF_LEFTUP;
    const DWORD kRightDown = MOUSEEVENTF_RIGHTDOWN, kRightUp = MOUSEEVENTF_RIGHTUP;
    const Case kCases[] = {
        {"ours alone", {{kLeftDown, true, false, false}, {kLeftUp, true, false, false}}},
        {"ours while the user holds",
         {{kLeftDown, false, true, false},
          {kLeftUp, true, true, false},
          {kLeftDown, true, true, false},
          {kLeftUp, true, true, false},
          {kLeftUp, false, false, false}}},
        {"the user's during ours",
         {{kLeftDown, true, false, false},
          {kLeftDown, false, true, false},
          {kLeftUp, true, true, false},
          {kLeftUp, false, false, false}}},
        {"the secondary button",
         {{kRightDown, false, false, true},
          {kRightDown, true, false, true},
          {kRightUp, true, false, true},
          {kRightUp, false, false, false}}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        SettlePointer();
        ASSERT_FALSE(IsMouseButtonDown(false));
        ASSERT_FALSE(IsMouseButtonDown(true));
        for (size_t i = 0; i < c.steps.size(); ++i) {
            const Step& step = c.steps[i];
            SendButton(step.flags, step.own);
            EXPECT_EQ(IsMouseButtonDown(false), step.primary) << "step " << i;
            EXPECT_EQ(IsMouseButtonDown(true), step.secondary) << "step " << i;
        }
    }
}

// The user's press wins over a click of ours wherever it falls: held before the click, nothing of
// ours is sent; pressed while the pointer waits over the window, nothing is pressed; pressed after
// our press, the pointer is the user's and is not put back. The press comes right after the
// record of ours it answers, and the waits of the click leave it time to land.
TEST_F(Input, NothingOfOursFollowsTheUsersPress)
{
    struct Case
    {
        const char* what;
        UINT after; // our record that the user's press follows; 0: before the click
        std::vector<UINT> ours;
        bool bPressed;
    };
    const Case kCases[] = {
        {"held before the click", 0, {}, false},
        {"pressed while the pointer waits", WM_MOUSEMOVE, {WM_MOUSEMOVE}, false},
        {"pressed after our press", WM_LBUTTONUP, {WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP}, true},
    };
    const auto isUsersPress = [](const LoggedInput& r) { return !r.bOwn && r.message == WM_LBUTTONDOWN; };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        SettlePointer();
        ASSERT_FALSE(IsMouseButtonDown(false));
        if (!c.after)
            SendButton(MOUSEEVENTF_LEFTDOWN, false);
        std::thread user([&] {
            if (c.after && m_log.WaitFor(
                               0, [&](const LoggedInput& r) { return r.bOwn && r.message == c.after; },
                               Deadline(5000)) != InputLog::kNone) {
                INPUT input = {};
                input.type = INPUT_MOUSE;
                input.mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
                SendInput(1, &input, sizeof(input));
            }
        });
        const DWORD dwWaitMs = Deadline(150);
        EXPECT_EQ(ClickInRect(m_window.Handle(), 40, 60, 44, 64, 0, true, false, dwWaitMs, dwWaitMs),
                  c.bPressed);
        user.join();
        const size_t nPress = m_log.WaitFor(0, isUsersPress, Deadline(1000));
        ASSERT_NE(nPress, InputLog::kNone);
        const std::vector<LoggedInput> records = m_log.Inputs();
        std::vector<UINT> ours;
        for (size_t i = 0; i < nPress; ++i) {
            if (records[i].bOwn)
                ours.push_back(records[i].message);
        }
        EXPECT_EQ(ours, c.ours);
        EXPECT_TRUE(std::none_of(records.begin() + nPress, records.end(), [](const LoggedInput& r) {
            return r.bOwn;
        })) << "ours after the user's press";
        SendButton(MOUSEEVENTF_LEFTUP, false);
    }
}

TEST_F(Input, ACheckedClickPressesOnlyOnTheWindowAsItWasRead)
{
    RECT rcRead;
    GetWindowRect(m_window.Handle(), &rcRead);
    EXPECT_TRUE(ClickInCapturedWindow(m_window.Handle(), rcRead, 40, 60, 44, 64, 0, true, 20, 20));
    EXPECT_EQ(WaitForMessages(m_window, 2).size(), 2u);
    EXPECT_EQ(m_log.Presses(), 2u);

    // Points that are not the window's: above it, and off the screen.
    const RECT kOutside[] = {{40, -60, 44, -56}, {-6000, 40, -5996, 44}};
    for (const RECT& rc : kOutside) {
        SettlePointer();
        EXPECT_FALSE(ClickInCapturedWindow(m_window.Handle(), rcRead, rc.left, rc.top, rc.right, rc.bottom, 0,
                                           true, 20, 20));
        WaitPumping(30);
        EXPECT_EQ(m_log.Presses(), 0u) << rc.left << "," << rc.top;
    }
    // Off the screen, even without a rectangle to keep to.
    EXPECT_FALSE(ClickInRect(m_window.Handle(), -6000, 40, -5996, 44, 0, true, false, 20, 20));
    WaitPumping(30);
    EXPECT_EQ(m_log.Presses(), 0u);
    EXPECT_TRUE(m_window.Messages().empty());
}

// The absolute move reaches the screen's last column and row; a point beyond them is refused
// even on a window that reaches past the edge.
TEST_F(Input, ThePointMustLieOnTheScreen)
{
    const int nWidth = GetSystemMetrics(SM_CXSCREEN), nHeight = GetSystemMetrics(SM_CYSCREEN);
    struct Case
    {
        const char* what;
        POINT window; // 300 x 220, 100 pixels of it on the screen
        POINT pt;     // game-window coordinates
        bool bPressed;
    };
    const Case kCases[] = {
        {"last column", {nWidth - 100, 300}, {99, 50}, true},
        {"one right of it", {nWidth - 100, 300}, {100, 50}, false},
        {"last row", {300, nHeight - 100}, {50, 99}, true},
        {"one below it", {300, nHeight - 100}, {50, 100}, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        TestWindow edge(c.window.x, c.window.y, 300, 220, nullptr, WS_POPUP);
        edge.Settle();
        SettlePointer();
        edge.ClearMessages();
        EXPECT_EQ(ClickInRect(edge.Handle(), c.pt.x, c.pt.y, c.pt.x, c.pt.y, 0, true, false, 20, 20),
                  c.bPressed);
        WaitPumping(30);
        EXPECT_EQ(m_log.Presses(), c.bPressed ? 2u : 0u);
        std::vector<MouseMessage> messages = WaitForMessages(edge, c.bPressed ? 2 : 0);
        ASSERT_EQ(messages.size(), c.bPressed ? 2u : 0u);
        for (const MouseMessage& m : messages) {
            EXPECT_EQ(m.pt.x, c.pt.x);
            EXPECT_EQ(m.pt.y, c.pt.y);
        }
    }
}

// The game window changes while the pointer waits over it: no press goes anywhere.
TEST_F(Input, ACheckedClickPressesNothingWhenTheWindowChangesDuringTheWait)
{
    TestWindow cover(900, 700, 120, 100, nullptr, WS_POPUP);
    cover.Settle();
    struct Change
    {
        const char* what;
        std::function<void(HWND hGame)> apply;
    };
    const Change kChanges[] = {
        {"covered by an always-on-top window",
         [&](HWND hGame) {
             RECT rc;
             GetWindowRect(hGame, &rc);
             SetWindowPos(cover.Handle(), HWND_TOPMOST, rc.left, rc.top, rc.right - rc.left,
                          rc.bottom - rc.top, SWP_NOACTIVATE | SWP_SHOWWINDOW);
         }},
        {"moved",
         [](HWND hGame) { SetWindowPos(hGame, nullptr, 520, 400, 0, 0, SWP_NOSIZE | SWP_NOZORDER); }},
        {"moved a few pixels, the point still on it",
         [](HWND hGame) { SetWindowPos(hGame, nullptr, 303, 302, 0, 0, SWP_NOSIZE | SWP_NOZORDER); }},
        {"resized",
         [](HWND hGame) { SetWindowPos(hGame, nullptr, 0, 0, 320, 220, SWP_NOMOVE | SWP_NOZORDER); }},
        {"minimised", [](HWND hGame) { ShowWindow(hGame, SW_MINIMIZE); }},
        {"closed", [](HWND hGame) { SendMessage(hGame, WM_CLOSE, 0, 0); }},
    };
    for (const Change& change : kChanges) {
        SCOPED_TRACE(change.what);
        TestWindow game(300, 300, 300, 220, nullptr, WS_OVERLAPPED | WS_CAPTION);
        game.Settle();
        SetWindowPos(cover.Handle(), nullptr, 900, 700, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        RECT rcRead;
        GetWindowRect(game.Handle(), &rcRead);
        SettlePointer();
        cover.ClearMessages();
        std::thread changer([&] {
            Sleep(80);
            change.apply(game.Handle());
        });
        EXPECT_FALSE(ClickInCapturedWindow(game.Handle(), rcRead, 100, 100, 104, 104, 0, true, 20, 400));
        changer.join();
        WaitPumping(50);
        EXPECT_EQ(m_log.Presses(), 0u);
        EXPECT_TRUE(cover.Messages().empty());
        EXPECT_TRUE(game.Messages().empty());
    }
}

// A window whose thread does not answer would take the press late: it gets none until it answers.
// The refusal comes promptly: the assistant's own window waits on the click meanwhile. Having
// answered again it first works off what queued meanwhile, so the click aimed from before that
// is refused too; the next one is pressed.
TEST_F(Input, ACheckedClickPressesNothingOnAWindowThatDoesNotAnswer)
{
    TestWindow game(300, 300, 300, 220, nullptr, WS_OVERLAPPED | WS_CAPTION);
    game.Settle();
    RECT rcRead;
    GetWindowRect(game.Handle(), &rcRead);
    HANDLE hThread =
        OpenThread(THREAD_SUSPEND_RESUME, FALSE, GetWindowThreadProcessId(game.Handle(), nullptr));
    ASSERT_NE(hThread, nullptr);
    SettlePointer();
    game.ClearMessages();
    SuspendThread(hThread);
    const DWORD dwStart = GetTickCount();
    EXPECT_FALSE(ClickInCapturedWindow(game.Handle(), rcRead, 100, 100, 104, 104, 0, true, 20, 20));
    EXPECT_LT(GetTickCount() - dwStart, 5000u) << "the refusal waited for the window";
    WaitPumping(50);
    EXPECT_EQ(m_log.Presses(), 0u);
    ResumeThread(hThread);

    SettlePointer();
    EXPECT_FALSE(ClickInCapturedWindow(game.Handle(), rcRead, 100, 100, 104, 104, 0, true, 20, 20));
    WaitPumping(50);
    EXPECT_EQ(m_log.Presses(), 0u) << "the first click after it answers again";
    EXPECT_TRUE(ClickInCapturedWindow(game.Handle(), rcRead, 100, 100, 104, 104, 0, true, 20, 20));
    EXPECT_EQ(WaitForMessages(game, 2).size(), 2u);
    EXPECT_EQ(m_log.Presses(), 2u);
    CloseHandle(hThread);
}

// The page is asked for its answer before its rectangle is looked at: a busy page that another
// thread resizes meanwhile handles the resize before it answers, so what the checks after the
// answer see is the page as it is now. Looked at before the answer, the rectangle is still the
// old one while the resize waits in the page's queue, and the press would go to the old place.
TEST_F(Input, ACheckedClickAsksABusyPageBeforeItLooksAtItsRectangle)
{
    BusyPage page(120, 560, 300, 200);
    RECT rcRead;
    GetWindowRect(page.Handle(), &rcRead);
    SettlePointer();
    page.BecomeBusy(340, 240);
    EXPECT_FALSE(
        ClickInCapturedWindow(page.Handle(), rcRead, 100, 100, 104, 104, 0, true, 20, Deadline(200)));
    ASSERT_EQ(page.Handled(), (std::vector<UINT>{WM_NULL, WM_SIZE, WM_NULL}))
        << "the resize did not come between the click's two checks";
    EXPECT_EQ(m_log.WaitFor(
                  0, [](const LoggedInput& r) { return r.message != WM_MOUSEMOVE; }, Deadline(200)),
              InputLog::kNone)
        << "pressed at the page's old place";
}
