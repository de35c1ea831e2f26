#include "tests/toolkit/Deadline.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "toolkit/Wait.h"

namespace {

const double kMostSlowdown = 4.0;

// The one-minute load average per core, as the host reports it (Wine shows its files under Z:);
// 0 where there is no such file.
double LoadPerCore()
{
    FILE* file = std::fopen("Z:\\proc\\loadavg", "r");
    if (!file)
        return 0;
    double load = 0;
    if (std::fscanf(file, "%lf", &load) != 1)
        load = 0;
    std::fclose(file);
    SYSTEM_INFO info = {};
    GetSystemInfo(&info);
    return load / std::max<DWORD>(info.dwNumberOfProcessors, 1);
}

double Slowdown()
{
    const char* pszFactor = std::getenv("QUORVANE_TEST_SLOWDOWN");
    const double factor = pszFactor ? std::atof(pszFactor) : LoadPerCore();
    return std::min(std::max(factor, 1.0), kMostSlowdown);
}

} // namespace

DWORD Deadline(DWORD dwQuietMs)
{
    static const double s_slowdown = Slowdown();
    return static_cast<DWORD>(dwQuietMs * s_slowdown);
}

bool WaitUntil(const std::function<bool()>& condition, DWORD dwQuietMs)
{
    const DWORD dwTimeoutMs = Deadline(dwQuietMs);
    for (DWORD dwStart = GetTickCount(); GetTickCount() - dwStart < dwTimeoutMs; WaitPumping(10)) {
        if (condition())
            return true;
    }
    return condition();
}
