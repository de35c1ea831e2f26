#pragma once
// A date and time as a count of days since 1899-12-30 00:00, the fraction being the time of
// day. The difference of two dates is again such a value, which formats as a time of day:
// a span of 25 hours shows as 01:00:00.

#include <windows.h>

#include "framework/CString.h"

// windows.h names an old alias of GetTickCount so; here it is this class's operation.
#undef GetCurrentTime

class COleDateTime
{
public:
    COleDateTime() = default;
    explicit COleDateTime(double dt) : m_dt(dt) {}

    // The local time, to the second.
    static COleDateTime GetCurrentTime();

    COleDateTime operator-(const COleDateTime& other) const { return COleDateTime(m_dt - other.m_dt); }

    // strftime's conversions (for example "%H:%M:%S") of the value, rounded to the second.
    // Before the epoch the fraction still counts forward from midnight: -1.25 is
    // 1899-12-29 06:00.
    CString Format(const char* pszFormat) const;

    double m_dt = 0.0;
};
