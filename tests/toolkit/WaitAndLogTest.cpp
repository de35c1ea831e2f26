/*
 * Tests that WaitPumping dispatches messages while it waits and that PumpMessages drains the
 * queue. The DebugLog tests show the file is written only while g_bDebugLogOn is set. The first
 * call after g_bDebugLogFresh starts the file anew, and later calls append lines ending in CRLF. A
 * line that is too long is cut. Each DebugLog test removes the file and resets the flags it set.
 */
#include "toolkit/DebugLog.h"
#include "toolkit/Wait.h"

#include "toolkit/Globals.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

std::string ReadText(const char* pszPath)
{
    std::string text;
    if (FILE* pFile = std::fopen(pszPath, "rb")) {
        for (int c; (c = std::fgetc(pFile)) != EOF;)
            text += static_cast<char>(c);
        std::fclose(pFile);
    }
    return text;
}

// Counted by the timer callback, which runs only when this thread's messages are dispatched.
int g_nTimerTicks = 0;

void CALLBACK CountTick(HWND, UINT, UINT_PTR, DWORD)
{
    g_nTimerTicks++;
}

} // namespace

TEST(WaitPumping, DispatchesMessagesWhileItWaits)
{
    // A thread timer with no window; its WM_TIMER reaches CountTick only through a message pump.
    UINT_PTR nTimer = SetTimer(nullptr, 0, 10, CountTick);
    ASSERT_NE(nTimer, 0u);
    // Returns before the 10 ms period can pass, so no tick has run yet.
    WaitPumping(0);
    EXPECT_EQ(g_nTimerTicks, 0);
    WaitPumping(200);
    KillTimer(nullptr, nTimer);
    EXPECT_GT(g_nTimerTicks, 0);

    // Every queued message is dispatched.
    PostThreadMessage(GetCurrentThreadId(), WM_USER, 0, 0);
    PostThreadMessage(GetCurrentThreadId(), WM_USER, 0, 0);
    PumpMessages();
    MSG msg;
    // PM_NOREMOVE only looks; an empty queue shows that both posted messages were taken.
    EXPECT_FALSE(PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE));
}

// An aid for whoever looks into a fault: a user's run writes no file.
TEST(DebugLog, WritesNothingUntilSwitchedOn)
{
    const char* pszPath = GetDebugLogPath();
    std::remove(pszPath);
    // Fresh is set, yet no file appears, so being switched off outranks starting afresh.
    g_bDebugLogFresh = true;
    DebugLog("No click at (%d, %d): %s", 10, 20, "another window lies over the point");
    EXPECT_EQ(GetFileAttributesA(pszPath), INVALID_FILE_ATTRIBUTES) << "a log while it is off";

    g_bDebugLogOn = true;
    DebugLog("No click at (%d, %d): %s", 10, 20, "another window lies over the point");
    g_bDebugLogOn = false;
    EXPECT_EQ(ReadText(pszPath), "No click at (10, 20): another window lies over the point\r\n");
    std::remove(pszPath);
}

TEST(DebugLog, FirstCallOfARunStartsTheFileAfreshThenLinesAppend)
{
    g_bDebugLogOn = true;
    const char* pszPath = GetDebugLogPath();
    EXPECT_NE(std::string(pszPath).find("DebugLog.txt"), std::string::npos);
    // Left-over content proves that the fresh call truncates the file instead of appending to it.
    if (FILE* pFile = std::fopen(pszPath, "w")) {
        std::fputs("left from an earlier run\n", pFile);
        std::fclose(pFile);
    }
    g_bDebugLogFresh = true;
    DebugLog("glyph %d at %s", 7, "(3,4)");
    DebugLog("second");
    EXPECT_EQ(ReadText(pszPath), "glyph 7 at (3,4)\r\nsecond\r\n");

    // A line longer than the buffer is cut, not overrun.
    DebugLog("%s", std::string(70000, 'x').c_str());
    // The two earlier lines, 65535 'x' characters and one CRLF; the cut keeps the line ending.
    EXPECT_EQ(ReadText(pszPath).size(), std::string("glyph 7 at (3,4)\r\nsecond\r\n").size() + 65535 + 2);
    g_bDebugLogOn = false;
    std::remove(pszPath);
}
