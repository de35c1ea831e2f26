// Times GameScreen::LocateGame over the testbed table's lobby on the whole screen: a call while
// the anchor is not yet known (phases 1 to 6: one capture and the template searches over a
// quarter or a strip of the window) and a call once it is known (phase 7: 51 x 51 pixels),
// with the capture alone for comparison, taken as the locator takes it: into the bitmap it
// keeps from the call before, at the same window size. The table's picture is shown by a plain
// window of our own, so that no browser adjustment (zoom key, page size) takes part.
//
// Usage: LocateBench [rounds]   (default 100)

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/BenchTiming.h"
#include "bench/TableCapture.h"
#include "screen/GameScreen.h"
#include "tests/screen/PictureWindow.h"
#include "tests/testbed/TableProcess.h"
#include "toolkit/Capture.h"
#include "toolkit/Globals.h"
#include "toolkit/Wait.h"

namespace {

// The desktop is 1280 x 1024; a window that spans it whole in either direction is not
// captured under Wine's virtual desktop, so the window is one pixel smaller each way.
const int kWidth = 1279, kHeight = 1023;

} // namespace

int main(int argc, char** argv)
{
    int nRounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100;
    // The table's lobby.
    HBITMAP hPicture = CaptureTable("--room regular", {}, SIZE{kWidth, kHeight});
    if (!hPicture) {
        std::fprintf(stderr, "LocateBench: the testbed table did not come up\n");
        return 1;
    }
    PictureWindow window("QvLocateBench", "Locate bench", RECT{0, 0, kWidth, kHeight});
    window.Show(hPicture);
    window.Raise();
    HWND hWnd = window.Handle();

    std::vector<double> vecSearching, vecTracking, vecCapture;
    int nFailed = 0;
    {
        GameScreen screen;
        for (int nRound = 0; nRound < nRounds; ++nRound) {
            // A new window height: the anchor counts as lost, the search goes on with the next phases.
            SetWindowPos(hWnd, nullptr, 0, 0, kWidth, kHeight - nRound % 2, SWP_NOMOVE | SWP_NOZORDER);
            WaitPumping(20);
            bool bFound = false;
            for (int nCall = 0; nCall < 6 && !bFound; ++nCall) {
                double dStart = NowMs();
                bFound = screen.LocateGame();
                vecSearching.push_back(NowMs() - dStart);
            }
            if (!bFound) {
                ++nFailed;
                continue;
            }
            double dStart = NowMs();
            bFound = screen.LocateGame();
            vecTracking.push_back(NowMs() - dStart);
            nFailed += !bFound;

            dStart = NowMs();
            RecaptureWindowRect(hWnd, g_hGameCapture);
            vecCapture.push_back(NowMs() - dStart);
        }
    }

    std::printf(
        "LocateGame over a %d x %d window, %d rounds (%d calls missed the anchor where it was known)\n",
        kWidth, kHeight, nRounds, nFailed);
    std::printf("  anchor not yet known (phases 1-6): median %.2f ms over %zu calls\n", Median(vecSearching),
                vecSearching.size());
    std::printf("  anchor known (phase 7):            median %.2f ms over %zu calls\n", Median(vecTracking),
                vecTracking.size());
    std::printf("  the capture alone:                 median %.2f ms\n", Median(vecCapture));
    return nFailed ? 1 : 0;
}
