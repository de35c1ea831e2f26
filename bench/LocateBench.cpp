// Times GameScreen::LocateGame over the testbed table's lobby on the whole screen: a call while
// the anchor is not yet known (phases 1 to 6: one capture and the template searches over a
// quarter or a strip of the window) and a call once it is known (phase 7: 51 x 51 pixels),
// with the capture alone for comparison. The table's picture is shown by a plain window of
// our own, so that no browser adjustment (zoom key, page size) takes part.
//
// Usage: LocateBench [rounds]   (default 100)

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/BenchTiming.h"
#include "screen/GameScreen.h"
#include "toolkit/Capture.h"
#include "toolkit/GdiHandles.h"
#include "toolkit/Globals.h"
#include "toolkit/Wait.h"

namespace {

// The desktop is 1280 x 1024; a window that spans it whole in either direction is not
// captured under Wine's virtual desktop, so the window is one pixel smaller each way.
const int kWidth = 1279, kHeight = 1023;

HBITMAP g_hPicture = nullptr; // owned by main: what the bench window shows

LRESULT CALLBACK PictureProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_PAINT) {
        PAINTSTRUCT ps;
        HDC hDC = BeginPaint(hWnd, &ps);
        MemoryDC memory(hDC);
        SelectedObject picture(memory, g_hPicture);
        BitBlt(hDC, 0, 0, kWidth, kHeight, memory, 0, 0, SRCCOPY);
        EndPaint(hWnd, &ps);
        return 0;
    }
    return DefWindowProcA(hWnd, message, wParam, lParam);
}

struct FrameSearch
{
    DWORD dwProcessId;
    HWND hFrame; // not owned
};

BOOL CALLBACK FindFrameProc(HWND hWnd, LPARAM lParam)
{
    auto* pSearch = reinterpret_cast<FrameSearch*>(lParam);
    DWORD dwProcessId = 0;
    GetWindowThreadProcessId(hWnd, &dwProcessId);
    if (dwProcessId != pSearch->dwProcessId || !IsWindowVisible(hWnd))
        return TRUE;
    pSearch->hFrame = hWnd;
    return FALSE;
}

// The table's lobby as it shows at 1280 x 1024; null when the table does not come up.
HBITMAP CaptureTable()
{
    char szPath[MAX_PATH] = "";
    GetModuleFileNameA(nullptr, szPath, MAX_PATH);
    std::string strCommand(szPath);
    strCommand.erase(strCommand.find_last_of("\\/") + 1);
    strCommand = "\"" + strCommand + TESTBED_EXE_RELATIVE + "\" --room regular --pos 0,0 --size " +
                 std::to_string(kWidth) + "," + std::to_string(kHeight) + " --log NUL";
    STARTUPINFOA startup = {};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process = {};
    if (!CreateProcessA(nullptr, &strCommand[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process))
        return nullptr;
    FrameSearch search = {process.dwProcessId, nullptr};
    for (int i = 0; i < 200 && !search.hFrame; ++i) {
        WaitPumping(100);
        EnumWindows(FindFrameProc, reinterpret_cast<LPARAM>(&search));
    }
    HBITMAP hCapture = nullptr;
    if (search.hFrame) {
        WaitPumping(1000);
        RecaptureWindowRect(search.hFrame, hCapture);
        PostMessageA(search.hFrame, WM_CLOSE, 0, 0);
    }
    if (WaitForSingleObject(process.hProcess, 5000) != WAIT_OBJECT_0)
        TerminateProcess(process.hProcess, 1);
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
    return hCapture;
}

} // namespace

int main(int argc, char** argv)
{
    int nRounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100;
    g_hPicture = CaptureTable();
    if (!g_hPicture) {
        std::fprintf(stderr, "LocateBench: the testbed table did not come up\n");
        return 1;
    }
    WNDCLASSA wc = {};
    wc.lpfnWndProc = PictureProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "QvLocateBench";
    RegisterClassA(&wc);
    HWND hWnd = CreateWindowExA(0, wc.lpszClassName, "Locate bench", WS_POPUP | WS_VISIBLE, 0, 0, kWidth,
                                kHeight, nullptr, nullptr, wc.hInstance, nullptr);
    SetForegroundWindow(hWnd);
    WaitPumping(300);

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

            HBITMAP hCapture = nullptr;
            dStart = NowMs();
            RecaptureWindowRect(hWnd, hCapture);
            vecCapture.push_back(NowMs() - dStart);
            DeleteObject(hCapture);
        }
    }
    DestroyWindow(hWnd);
    DeleteObject(g_hPicture);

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
