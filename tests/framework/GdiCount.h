#pragma once
// Leak checks for GDI objects and device contexts. GetGuiResources reads 0 under Wine, so
// the program counts for itself: its own imports of the functions that make and free GDI
// objects and device contexts are routed through one counter, which keeps every handle made
// and not yet freed. Only this program's code is counted, not what the system makes for itself.

#include <string>

class GdiLeakCheck
{
public:
    GdiLeakCheck();

    // Handles alive now minus those alive when the check began: above 0 is a leak.
    int Leaked() const;
    // What made the handles that were made since the check began and are still alive.
    std::string Made() const;

private:
    int m_nLiveAtStart;
    unsigned long long m_nSerialAtStart;
};
