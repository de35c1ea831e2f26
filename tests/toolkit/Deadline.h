#pragma once
// How long a test waits for what it needs: the time a quiet machine takes, stretched on a busy
// one. A test waits for the condition it needs and goes on as soon as it holds, so the stretch
// costs a quiet run nothing; only a wait that fails, or one that watches for something not to
// happen, takes the whole time.

#include <windows.h>

#include <functional>

// dwQuietMs stretched by the machine's slowness: the factor in QUORVANE_TEST_SLOWDOWN, or, where
// that is not set, the load per core when the test program started (at least 1, at most 4).
DWORD Deadline(DWORD dwQuietMs);

// Pumps messages until the condition holds; false when it still does not at Deadline(dwQuietMs).
bool WaitUntil(const std::function<bool()>& condition, DWORD dwQuietMs);
