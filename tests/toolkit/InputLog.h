#pragma once
// The mouse records that reach the system, as a low-level hook sees them: physical buttons,
// before any swapping, with the pointer's screen position. Only synthetic input is kept, so
// a test sees every click the program sends, whichever window it lands on. The hook runs on
// a thread of its own that pumps; one log at a time.

#include "tests/toolkit/TestWindow.h"

#include <windows.h>

#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// One record, and whether it carries the mark of the program's own input.
struct LoggedInput
{
    UINT message;
    POINT pt;
    bool bOwn;
};

class InputLog
{
public:
    static constexpr size_t kNone = size_t(-1);

    InputLog();
    ~InputLog();
    InputLog(const InputLog&) = delete;
    InputLog& operator=(const InputLog&) = delete;

    std::vector<MouseMessage> Records();
    std::vector<LoggedInput> Inputs();
    // Button records, wherever on the screen they went.
    size_t Presses();
    void Clear();
    // Waits for a record from index nFrom on that meets the condition and answers its index, or
    // kNone when none has come within dwTimeoutMs (a Deadline). It wakes as soon as the hook has
    // taken the record, so that the test acts right after it while the sender goes on.
    size_t WaitFor(size_t nFrom, const std::function<bool(const LoggedInput&)>& condition, DWORD dwTimeoutMs);

private:
    static LRESULT CALLBACK Hook(int nCode, WPARAM wParam, LPARAM lParam);

    static InputLog* s_pLog;
    std::mutex m_mutex;
    std::vector<LoggedInput> m_records;
    HANDLE m_hRecorded; // owned: set at each record
    std::thread m_thread;
    DWORD m_nThreadId = 0;
};

// The primary-button presses of synthetic input that the log has seen, wherever they went.
int CountPresses(InputLog& input);
