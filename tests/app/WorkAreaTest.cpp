// The main dialog in this process, moved over the testbed table where the screen has a taskbar:
// it steps off the game onto the work area, never under the taskbar.

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/app/DialogUnderTest.h"
#include "toolkit/Wait.h"

namespace {

// A taskbar of this process along the top or the bottom of the screen. Wine's virtual desktop
// takes the screen less the shown window of the taskbar's class for the work area, and reads it
// again whenever the display settings are applied.
class Taskbar
{
public:
    explicit Taskbar(const RECT& rc)
    {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = DefWindowProcA;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH));
        wc.lpszClassName = "Shell_TrayWnd";
        RegisterClassA(&wc);
        m_hWnd = CreateWindowExA(WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, wc.lpszClassName, "", WS_POPUP, rc.left,
                                 rc.top, rc.right - rc.left, rc.bottom - rc.top, nullptr, nullptr,
                                 wc.hInstance, nullptr);
        ShowWindow(m_hWnd, SW_SHOWNOACTIVATE);
        ApplyDisplaySettings();
    }
    ~Taskbar()
    {
        DestroyWindow(m_hWnd);
        ApplyDisplaySettings();
    }
    Taskbar(const Taskbar&) = delete;
    Taskbar& operator=(const Taskbar&) = delete;

private:
    static void ApplyDisplaySettings() { ChangeDisplaySettingsExA(nullptr, nullptr, nullptr, 0, nullptr); }

    HWND m_hWnd; // owned
};

RECT PrimaryWorkArea()
{
    MONITORINFO info = {};
    info.cbSize = sizeof(info);
    GetMonitorInfoA(MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY), &info);
    return info.rcWork;
}

// The table stands at (250, 20), 900 x 760, so the dialog has room on its left only; put over the
// dice where it reaches under the taskbar, it must also move up or down to stay off it.
TEST_F(DialogAtTable, StepsOffTheGameOntoTheWorkArea)
{
    const int nWidth = GetSystemMetrics(SM_CXSCREEN), nHeight = GetSystemMetrics(SM_CYSCREEN);
    const RECT rcScreen = {0, 0, nWidth, nHeight};
    Start("--solo classic --seed 28", 0);
    Run([&](CDialogUnderTest& dlg) {
        ASSERT_TRUE(PlayToTheFirstRoll(dlg)) << m_table.Tail(8);
        RECT rcDialog;
        // The lowest of the areas the dice screen is read from: the held dice.
        LONG nLowest = 0;
        for (const RECT& rc : dlg.m_screen.GetReadAreas())
            nLowest = std::max(nLowest, rc.bottom);
        const struct
        {
            const char* name;
            RECT rcTaskbar;
            int yDialog; // over the dice, reaching under the taskbar
        } kCases[] = {
            {"taskbar along the bottom", {0, nHeight - 44, nWidth, nHeight}, nLowest - 8},
            {"taskbar along the top", {0, 0, nWidth, 44}, 0},
        };
        for (const auto& c : kCases) {
            SCOPED_TRACE(c.name);
            Taskbar taskbar(c.rcTaskbar);
            const RECT rcWork = PrimaryWorkArea();
            if (EqualRect(&rcWork, &rcScreen))
                GTEST_SKIP() << "the work area does not follow the taskbar here";

            SetWindowPos(dlg, nullptr, 600, c.yDialog, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            GetWindowRect(dlg, &rcDialog);
            RECT rcUnder;
            ASSERT_TRUE(IntersectRect(&rcUnder, &rcDialog, &c.rcTaskbar)) << "not under the taskbar";
            ASSERT_TRUE(WaitUntil(
                [&] {
                    GetWindowRect(dlg, &rcDialog);
                    return rcDialog.left != 600;
                },
                5000))
                << "the dialog stays over the game";
            EXPECT_GE(rcDialog.left, rcWork.left);
            EXPECT_GE(rcDialog.top, rcWork.top);
            EXPECT_LE(rcDialog.right, rcWork.right);
            EXPECT_LE(rcDialog.bottom, rcWork.bottom);
        }
    });
}

} // namespace
