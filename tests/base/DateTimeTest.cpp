/*
 * Checks the calendar arithmetic, text forms and limits of DateTime and TimeSpan, and the time
 * source from which the current time and the local offset are taken. A ManualTimeSource replaces
 * the device's clock for as long as it lives, which makes the results of Now and UtcNow exact.
 */
#include "base/TimeSource.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace Com::Brenmoor {

TEST(DateTime, CountsTicksFromTheYearOne) {
    // A tick is 100 nanoseconds, so this is 62,135,596,800 seconds, the same distance that
    // MinValue shows below as a negative Unix time.
    EXPECT_EQ(DateTime::FromDate(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(DateTime::FromUnixSeconds(1'700'000'000).ToString("yyyy-MM-dd HH:mm:ss"), "2023-11-14 22:13:20");
    EXPECT_EQ(DateTime::MaxValue().ToString("O"), "9999-12-31T23:59:59.9999999Z");
    EXPECT_EQ(DateTime::MinValue().ToUnixSeconds(), -62'135'596'800);
    // 2000 years of 365 days are 730,000, and 485 leap days come on top.
    EXPECT_EQ((DateTime::FromDate(2001, 1, 1) - DateTime::MinValue()).Days(), 730'485);

    const DateTime leapDay = DateTime::FromDate(2024, 2, 29, 7, 5, 9);
    EXPECT_EQ(leapDay.DayOfWeek(), 4);
    // 31 days of January and 29 of February.
    EXPECT_EQ(leapDay.DayOfYear(), 60);
    EXPECT_EQ(leapDay.ToString("d"), "02/29/2024");
    EXPECT_EQ(leapDay.ToString(), "02/29/2024 07:05:09");
}

// A day the target month lacks becomes its last day: 31 January plus one month is 29 February in
// 2024, and 29 February plus a year is the 28th.
TEST(DateTime, CalendarStepsStopAtTheEndOfAShorterMonth) {
    EXPECT_EQ(DateTime::FromDate(2024, 1, 31, 8).AddMonths(1), DateTime::FromDate(2024, 2, 29, 8));
    EXPECT_EQ(DateTime::FromDate(2024, 1, 31).AddMonths(-2), DateTime::FromDate(2023, 11, 30));
    EXPECT_EQ(DateTime::FromDate(2024, 2, 29).AddYears(1), DateTime::FromDate(2025, 2, 28));
}

// Results outside the years 1 to 9999 throw instead of wrapping round. The same goes for a day the
// month does not have and for NaN.
TEST(DateTime, LeavingTheRangeThrows) {
    EXPECT_THROW(DateTime::MinValue().AddSeconds(-1), std::out_of_range);
    EXPECT_THROW(DateTime::MaxValue().AddYears(std::numeric_limits<int>::max()), std::out_of_range);
    EXPECT_THROW(DateTime::FromUnixSeconds(std::numeric_limits<std::int64_t>::max()), std::out_of_range);
    EXPECT_THROW(DateTime::FromDate(2023, 2, 29), std::out_of_range);
    EXPECT_THROW(TimeSpan::FromSeconds(std::nan("")), std::out_of_range);
}

TEST(DateTime, ReadsOnlyTheExactRoundTripForm) {
    const DateTime expected = DateTime::FromDate(2024, 5, 1, 12, 30) + TimeSpan::FromTicks(1'234'567);
    EXPECT_EQ(DateTime::ParseRoundTrip("2024-05-01T12:30:00.1234567Z"), expected);
    // An offset is taken off to reach UTC: 14:00 at +01:30 is 12:30.
    EXPECT_EQ(DateTime::ParseRoundTrip("2024-05-01T14:00:00.1234567+01:30"), expected);
    // After the first entry, these lack the seven fraction digits, name a thirteenth month, or end
    // in an unknown zone letter.
    for (const char* text :
         {"", "2024-05-01T12:30:00Z", "2024-13-01T12:30:00.0000000Z", "2024-05-01T12:30:00.0000000X"}) {
        EXPECT_EQ(DateTime::ParseRoundTrip(text), std::nullopt) << text;
    }
}

TEST(TimeSpan, SplitsIntoComponents) {
    // 93,784.5 seconds are one day (86,400), two hours (7,200), three minutes (180) and 4.5
    // seconds.
    EXPECT_EQ(TimeSpan::FromSeconds(93'784.5).ToString(), "1.02:03:04.5000000");
    EXPECT_EQ(TimeSpan::FromSeconds(-61).ToString(), "-00:01:01");
}

TEST(TimeSource, AManualOneRulesAllTimeWhileItLives) {
    {
        ManualTimeSource clock(DateTime::FromDate(2001, 1, 1, 23));
        clock.SetLocalOffset(TimeSpan::FromHours(2));
        clock.AdvanceSeconds(90);
        // 23:00 plus 90 seconds is 23:01:30 UTC, and two hours of offset carry it into the next
        // day.
        EXPECT_EQ(DateTime::Now(), DateTime::FromDate(2001, 1, 2, 1, 1, 30));
        EXPECT_EQ(DateTime::Now().ToUniversalTime(), DateTime::UtcNow());
        EXPECT_EQ(TimeSource::Current().Elapsed().TotalSeconds(), 90);
        // Adding the offset would leave the range, so the conversion stays at the limit instead of
        // throwing.
        EXPECT_EQ(DateTime::MaxValue().ToLocalTime(), DateTime::MaxValue());
    }
    // The manual source is gone with its scope, and the device's clock counts again.
    EXPECT_GT(DateTime::UtcNow().Year(), 2001);
}

TEST(TimeSource, TheDeviceOffsetFollowsTheZoneRulesOfTheMoment) {
    // New York's rules, written out so that no zone database is needed.
    setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", 1);
    // Makes the C library read the changed TZ.
    tzset();
    const TimeSource& device = TimeSource::Current();
    EXPECT_EQ(device.LocalOffset(DateTime::FromDate(2024, 1, 15)), TimeSpan::FromHours(-5));
    EXPECT_EQ(device.LocalOffset(DateTime::FromDate(2024, 7, 15)), TimeSpan::FromHours(-4));
    // Summer time begins at 07:00 UTC on 2024-03-10.
    EXPECT_EQ(DateTime::FromDate(2024, 3, 10, 6, 59).ToLocalTime(), DateTime::FromDate(2024, 3, 10, 1, 59));
    // The local hour from 2:00 to 3:00 does not exist on this day: one minute after 01:59 comes
    // 03:00.
    EXPECT_EQ(DateTime::FromDate(2024, 3, 10, 7).ToLocalTime(), DateTime::FromDate(2024, 3, 10, 3));
    EXPECT_EQ(DateTime::FromDate(2024, 7, 15, 8).ToUniversalTime(), DateTime::FromDate(2024, 7, 15, 12));
    EXPECT_EQ(DateTime::MinValue().ToLocalTime(), DateTime::MinValue());
}

} // namespace Com::Brenmoor
