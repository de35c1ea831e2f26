/*
 * Converts between the day count and calendar fields with integer civil-date arithmetic.
 * GetCurrentTime turns the local SYSTEMTIME into whole days since the epoch plus a fraction of a
 * day. Format splits the value back into days and seconds, rebuilds a struct tm and hands it to
 * strftime. Both directions go through kEpochDays, which shifts between 1970-based and
 * 1899-12-30-based day numbers.
 */
#include "framework/DateTime.h"

#include <cmath>
#include <ctime>

namespace {

constexpr long long kSecondsPerDay = 86400;

// Days from 1970-01-01 to the given civil date of the proleptic Gregorian calendar.
long long DaysFromCivil(long long y, unsigned m, unsigned d)
{
    // Years are counted from March, so the leap day falls at a year's end; January and February
    // belong to the year before.
    y -= m <= 2;
    // Floors the division for negative years, so each 400-year era has exactly 146097 days.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // Subtracting 719468 makes 1970-01-01 day 0: that date gives era 4, doe 135080, and 4 * 146097
    // + 135080 = 719468.
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

// Inverse of DaysFromCivil: day z counted from 1970-01-01 becomes year, month 1 to 12 and day 1 to
// 31.
void CivilFromDays(long long z, int& y, int& m, int& d)
{
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

// Equals -25569, the days from 1899-12-30 to 1970-01-01.
const long long kEpochDays = DaysFromCivil(1899, 12, 30);

} // namespace

COleDateTime COleDateTime::GetCurrentTime()
{
    SYSTEMTIME st;
    ::GetLocalTime(&st);
    long long days = DaysFromCivil(st.wYear, st.wMonth, st.wDay) - kEpochDays;
    // Milliseconds are dropped, so the value is whole seconds.
    long long seconds = st.wHour * 3600LL + st.wMinute * 60LL + st.wSecond;
    return COleDateTime(static_cast<double>(days) + static_cast<double>(seconds) / kSecondsPerDay);
}

CString COleDateTime::Format(const char* pszFormat) const
{
    // trunc rounds toward zero, so for negative values the days are the later day and the fraction
    // counts forward from its midnight: -1.25 gives day -1 plus 21600 seconds, 06:00.
    double whole = std::trunc(m_dt);
    long long days = static_cast<long long>(whole);
    long long seconds = std::llround(std::fabs(m_dt - whole) * kSecondsPerDay);
    // Rounding can reach a full day, as 0.999999 rounds to 86400 seconds; that is carried into the
    // day in the value's direction.
    if (seconds == kSecondsPerDay) {
        seconds = 0;
        days += m_dt < 0 ? -1 : 1;
    }
    std::tm tm = {};
    // CivilFromDays gives the calendar year and a month from 1; the next two lines shift them to
    // struct tm's years since 1900 and months from 0.
    CivilFromDays(days + kEpochDays, tm.tm_year, tm.tm_mon, tm.tm_mday);
    tm.tm_year -= 1900;
    tm.tm_mon -= 1;
    tm.tm_hour = static_cast<int>(seconds / 3600);
    tm.tm_min = static_cast<int>(seconds / 60 % 60);
    tm.tm_sec = static_cast<int>(seconds % 60);
    // Adding 11 after the first % 7 keeps the result non-negative before 1970 and maps day 0 to
    // tm_wday 4; day -1 gives (-1 + 11) % 7 = 3.
    tm.tm_wday = static_cast<int>(((days + kEpochDays) % 7 + 11) % 7); // 1970-01-01 was a Thursday
    char szText[256];
    size_t n = std::strftime(szText, sizeof(szText), pszFormat, &tm);
    // strftime returns 0 when the text does not fit in 256 bytes, which gives an empty string.
    return CString(szText, static_cast<int>(n));
}
