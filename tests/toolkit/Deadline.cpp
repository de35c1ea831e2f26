#include "tests/toolkit/Deadline.h"

#include "toolkit/Wait.h"

bool WaitUntil(const std::function<bool()>& condition, DWORD dwQuietMs)
{
    const DWORD dwTimeoutMs = Deadline(dwQuietMs);
    for (DWORD dwStart = GetTickCount(); GetTickCount() - dwStart < dwTimeoutMs; WaitPumping(10)) {
        if (condition())
            return true;
    }
    return condition();
}
