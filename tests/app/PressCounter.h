#pragma once
// Counts the primary-button presses that reach the desktop from any process, through a
// low-level mouse hook of the test's thread, which must pump its messages meanwhile.

#include <windows.h>

class PressCounter
{
public:
    PressCounter();
    ~PressCounter();
    PressCounter(const PressCounter&) = delete;
    PressCounter& operator=(const PressCounter&) = delete;

    static int Count();
    static void Reset();
};

// Dispatches this thread's messages for the time given.
void Pump(DWORD dwMs);
