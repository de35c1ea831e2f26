#pragma once
// How long a test waits for what it needs: the time a quiet machine takes, stretched on a busy
// one. A test waits for the condition it needs and goes on as soon as it holds, so the stretch
// costs a quiet run nothing; only a wait that fails, or one that watches for something not to
// happen, takes the whole time. Deadline is defined here so that the helpers compiled into each
// program that starts the testbed table (benches too) need no library for it.

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>

// How many times slower than a quiet one the machine is now: the factor in
// QUORVANE_TEST_SLOWDOWN, or, where that is not set, the load per core (the host's one-minute
// load average, which Wine shows under Z:), at least 1 and at most 4.
inline double TestSlowdown()
{
    const double kMost = 4.0;
    if (const char* pszFactor = std::getenv("QUORVANE_TEST_SLOWDOWN"))
        return std::min(std::max(std::atof(pszFactor), 1.0), kMost);
    double load = 0;
    if (FILE* file = std::fopen("Z:\\proc\\loadavg", "r")) {
        if (std::fscanf(file, "%lf", &load) != 1)
            load = 0;
        std::fclose(file);
    }
    SYSTEM_INFO info = {};
    GetSystemInfo(&info);
    return std::min(std::max(load / std::max<DWORD>(info.dwNumberOfProcessors, 1), 1.0), kMost);
}

// dwQuietMs stretched by the machine's slowness as it is when the wait begins.
inline DWORD Deadline(DWORD dwQuietMs)
{
    return static_cast<DWORD>(dwQuietMs * TestSlowdown());
}

// Pumps messages until the condition holds; false when it still does not at Deadline(dwQuietMs).
bool WaitUntil(const std::function<bool()>& condition, DWORD dwQuietMs);
