#pragma once
// The mouse records that reach the system, as a low-level hook sees them: physical buttons,
// before any swapping, with the pointer's screen position. Only synthetic input is kept, so
// a test sees every click the program sends, whichever window it lands on. The hook runs on
// a thread of its own that pumps; one log at a time.

#include "tests/toolkit/TestWindow.h"

#include <windows.h>

#include <mutex>
#include <thread>
#include <vector>

class InputLog
{
public:
    InputLog();
    ~InputLog();
    InputLog(const InputLog&) = delete;
    InputLog& operator=(const InputLog&) = delete;

    std::vector<MouseMessage> Records();
    // Button records, wherever on the screen they went.
    size_t Presses();
    void Clear();

private:
    static LRESULT CALLBACK Hook(int nCode, WPARAM wParam, LPARAM lParam);

    static InputLog* s_pLog;
    std::mutex m_mutex;
    std::vector<MouseMessage> m_records;
    std::thread m_thread;
    DWORD m_nThreadId = 0;
};
