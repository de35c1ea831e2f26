// What looking for windows over the game costs a frame: GameScreen::Analyse on the testbed's
// party table with 50 visible top-level windows above the game window, none of them over it,
// against the same with none. The table is captured once and shown 1:1 by a plain window of our
// own at the screen's top-left corner (no browser adjustment takes part); the other windows
// stand in a grid to its right.
//
// Usage: CoverBench

#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench/BenchTiming.h"
#include "bench/TableCapture.h"
#include "screen/GameScreen.h"
#include "screen/Globals.h"
#include "settings/Globals.h"
#include "tests/screen/PictureWindow.h"
#include "tests/screen/TableTruth.h"
#include "tests/testbed/TableProcess.h"
#include "toolkit/Capture.h"
#include "toolkit/Wait.h"

namespace {

const int kWidth = 880, kHeight = 720;
const int kOtherWindows = 50;
const int kTimedCalls = 200;

// Small visible windows that take no activation, in rows right of the game window.
class OtherWindows
{
public:
    explicit OtherWindows(int nCount)
    {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = DefWindowProcA;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH));
        wc.lpszClassName = "QvCoverBenchOther";
        RegisterClassA(&wc);
        for (int i = 0; i < nCount; ++i) {
            const int x = kWidth + 20 + (i % 5) * 70, y = 10 + (i / 5) * 95;
            m_windows.push_back(CreateWindowExA(WS_EX_NOACTIVATE | WS_EX_TOOLWINDOW, wc.lpszClassName,
                                                "Other", WS_POPUP | WS_VISIBLE, x, y, 60, 80, nullptr,
                                                nullptr, wc.hInstance, nullptr));
        }
        WaitPumping(200);
    }
    ~OtherWindows()
    {
        for (HWND hWnd : m_windows)
            DestroyWindow(hWnd);
    }
    OtherWindows(const OtherWindows&) = delete;
    OtherWindows& operator=(const OtherWindows&) = delete;

private:
    std::vector<HWND> m_windows; // owned: destroyed with the object
};

int CountWindowsAbove(HWND hWnd)
{
    int n = 0;
    for (HWND h = GetWindow(hWnd, GW_HWNDPREV); h; h = GetWindow(h, GW_HWNDPREV))
        n += IsWindowVisible(h) != FALSE;
    return n;
}

// The median time of Analyse, capture included, once the game is found; negative when it is not.
double MeasureAnalyse(GameScreen& screen, const char* pszWhat)
{
    StateString state;
    if (!AnalyseSettled(screen, state)) {
        std::printf("%s: the game was not found\n", pszWhat);
        return -1;
    }
    const double dMs = MedianMs(kTimedCalls, [&] { state = screen.Analyse(); });
    if (screen.IsCovered())
        std::printf("%s: the game counts as covered\n", pszWhat);
    return dMs;
}

} // namespace

int main()
{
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

    const int nAboveAlone = CountWindowsAbove(window.Handle());
    const double dAlone = MeasureAnalyse(screen, "no other window");
    OtherWindows others(kOtherWindows);
    const int nAboveBeside = CountWindowsAbove(window.Handle());
    const double dBeside = MeasureAnalyse(screen, "other windows beside the game");

    std::printf("Party table, Analyse with its capture, median of %d calls:\n", kTimedCalls);
    std::printf("  %2d visible windows above the game window:                %.2f ms\n", nAboveAlone, dAlone);
    std::printf("  %2d visible windows above the game window, none over it:  %.2f ms\n", nAboveBeside,
                dBeside);
    return 0;
}
