#pragma once
// The benchmarks' clock and medians: times in milliseconds from the performance counter.

#include <windows.h>

#include <algorithm>
#include <utility>
#include <vector>

// Milliseconds since an arbitrary start.
inline double NowMs()
{
    static const LARGE_INTEGER frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return f;
    }();
    LARGE_INTEGER counter;
    QueryPerformanceCounter(&counter);
    return 1000.0 * counter.QuadPart / frequency.QuadPart;
}

// The middle value (the upper one of an even count); 0 for none.
inline double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The median time of nCalls calls of f.
template <class F> double MedianMs(int nCalls, F f)
{
    std::vector<double> times;
    for (int i = 0; i < nCalls; i++) {
        const double dStart = NowMs();
        f();
        times.push_back(NowMs() - dStart);
    }
    return Median(std::move(times));
}
