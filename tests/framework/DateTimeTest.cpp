/*
 * Checks COleDateTime as a count of days with the time as a fraction. A difference formats as a
 * time of day: whole days drop out and the time rounds to the nearest second. Day 0 is 1899-12-30,
 * and the current time must fall on the local date.
 */
#include "framework/DateTime.h"

#include <gtest/gtest.h>

TEST(COleDateTime, DifferenceFormatsAsTimeOfDayDroppingWholeDays)
{
    // Spans are in days, so one second is 1/86400 of a day.
    const double kSecond = 1.0 / 86400;
    struct Case
    {
        double dtSpan;
        const char* pszText;
    } cases[] = {
        {0.0, "00:00:00"},
        {3661 * kSecond, "01:01:01"},
        {23 * 3600 * kSecond + 3599 * kSecond, "23:59:59"},
        {1.0, "00:00:00"},
        {25 * 3600 * kSecond, "01:00:00"},
        {1.5, "12:00:00"},
        {3 + 62 * kSecond, "00:01:02"},
        {59.6 * kSecond, "00:01:00"}, // to the nearest second
        {59.4 * kSecond, "00:00:59"},
    };
    // The start is 06:00, so end times cross midnight. For the 1.5 case, 45000.25 + 1.5 =
    // 45001.75; the difference of 1.5 days drops its whole day and shows 12:00:00.
    const COleDateTime start(45000.25);
    for (const Case& c : cases) {
        COleDateTime end(start.m_dt + c.dtSpan);
        EXPECT_EQ((end - start).Format("%H:%M:%S"), c.pszText) << c.dtSpan;
    }
}

TEST(COleDateTime, CountsDaysFromTheEndOf1899)
{
    struct Case
    {
        double dt;
        const char* pszText;
    } cases[] =
        {
            {0.0, "1899-12-30 00:00:00"},     {2.0, "1900-01-01 00:00:00"},
            {36526.0, "2000-01-01 00:00:00"}, {45000.75, "2023-03-15 18:00:00"},
            {-1.25, "1899-12-29 06:00:00"}, // before the epoch the fraction still counts forward
        };
    // Day 0 is 1899-12-30, so 2.0 lands on 1900-01-01 and 36526.0 on 2000-01-01.
    for (const Case& c : cases)
        EXPECT_EQ(COleDateTime(c.dt).Format("%Y-%m-%d %H:%M:%S"), c.pszText) << c.dt;
}

TEST(COleDateTime, CurrentTimeIsTheLocalDate)
{
    SYSTEMTIME st;
    ::GetLocalTime(&st);
    CString strToday;
    strToday.Format("%04d-%02d-%02d", st.wYear, st.wMonth, st.wDay);
    // Only the date part is compared, so the time between the two clock reads does not matter.
    EXPECT_EQ(COleDateTime::GetCurrentTime().Format("%Y-%m-%d"), strToday);
}
