// What looking for windows over the game costs a frame: GameScreen::Analyse on the testbed's
// party table with 50 and with 200 visible top-level windows of another program above the game
// window, none of them over it, against none. Under Wine a question about another program's
// window goes to the server while one about our own is answered in the process, so the windows
// belong to a second copy of this program. The table is captured once and shown 1:1 by a plain
// window of our own at the screen's top-left corner (no browser adjustment takes part); the other
// windows stand in a grid to its right.
//
// Usage: CoverBench
// (CoverBench windows N is the other program: it shows N windows in that grid until it is told
// to quit.)

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench/BenchTiming.h"
#include "bench/TableCapture.h"
#include "screen/GameScreen.h"
#include "screen/Globals.h"
#include "screen/WindowCover.h"
#include "settings/Globals.h"
#include "tests/screen/PictureWindow.h"
#include "tests/screen/TableTruth.h"
#include "tests/testbed/TableProcess.h"
#include "toolkit/Wait.h"

namespace {

const int kWidth = 880, kHeight = 720;
const int kWindowCounts[] = {50, 200};
const int kTimedCalls = 200;

// The other program: small visible windows that take no activation, ten to a row right of the
// game window, until the thread is told to quit.
int ShowOtherWindows(int nCount)
{
    for (int i = 0; i < nCount; ++i) {
        const int x = kWidth + 20 + (i % 10) * 36, y = 10 + (i / 10) * 36;
        CreateWindowExA(WS_EX_NOACTIVATE | WS_EX_TOOLWINDOW, "STATIC", "Other", WS_POPUP | WS_VISIBLE | WS_BORDER,
                        x, y, 30, 30, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    }
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0)
        DispatchMessageA(&msg);
    return 0;
}

// The other program with its windows shown, for as long as the object lives.
class OtherWindows
{
public:
    explicit OtherWindows(int nCount)
    {
        // It waits for input once its windows are made.
        if (StartTestProcess("\"" + OwnFolder() + "CoverBench.exe\" windows " + std::to_string(nCount),
                             nullptr, m_process))
            WaitForInputIdle(m_process.hProcess, 20000);
        WaitPumping(200);
    }
    ~OtherWindows()
    {
        PostThreadMessageA(m_process.dwThreadId, WM_QUIT, 0, 0);
        EndTestProcess(m_process, nullptr, 5000);
    }
    OtherWindows(const OtherWindows&) = delete;
    OtherWindows& operator=(const OtherWindows&) = delete;

private:
    PROCESS_INFORMATION m_process = {}; // owned handles
};

int CountWindowsAbove(HWND hWnd)
{
    int n = 0;
    for (HWND h = GetWindow(hWnd, GW_HWNDPREV); h; h = GetWindow(h, GW_HWNDPREV))
        n += IsWindowVisible(h) != FALSE;
    return n;
}

// The median times of Analyse, capture included, and of its look for covers alone, once the game
// is found, with nOthers windows of another program beside the game window.
void ReportAnalyse(GameScreen& screen, HWND hGame, int nOthers)
{
    StateString state;
    if (!AnalyseSettled(screen, state)) {
        std::printf("  %3d windows of another program: the game was not found\n", nOthers);
        return;
    }
    const double dAnalyseMs = MedianMs(kTimedCalls, [&] { state = screen.Analyse(); });
    const std::vector<RECT> areas = screen.GetReadAreas();
    const double dCoversMs = MedianMs(kTimedCalls, [&] { FindCovers(hGame, areas); });
    std::printf("  %3d (%3d visible windows above the game):  %6.2f ms  %6.2f ms%s\n", nOthers,
                CountWindowsAbove(hGame), dAnalyseMs, dCoversMs,
                screen.IsCovered() ? "  (the game counts as covered)" : "");
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && !std::strcmp(argv[1], "windows"))
        return ShowOtherWindows(std::atoi(argv[2]));

    g_hMainWnd = nullptr;
    g_nGameMode = 0;
    HBITMAP hPicture =
        CaptureTable("--room regular --seed 5", {"join", "notice-ok", "start-game"}, SIZE{kWidth, kHeight});
    if (!hPicture) {
        std::printf("the table did not come up\n");
        return 1;
    }
    PictureWindow window("QvCoverBench", "Cover bench", RECT{0, 0, kWidth, kHeight});
    window.Show(hPicture);
    window.Raise();
    GameScreen screen;

    std::printf("Party table, median of %d calls of Analyse with its capture, and of its look for covers\n"
                "alone, by the number of another program's windows beside the game window:\n",
                kTimedCalls);
    ReportAnalyse(screen, window.Handle(), 0);
    for (int nCount : kWindowCounts) {
        OtherWindows others(nCount);
        ReportAnalyse(screen, window.Handle(), nCount);
    }
    return 0;
}
