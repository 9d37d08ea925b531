#pragma once

#include "base/TimeSpan.h"

#include <optional>
#include <string_view>

namespace Com::Brenmoor {

/// A moment between the years 1 and 9999, counted in ticks of 100 ns since 0001-01-01. It carries no zone: times are
/// UTC unless they come from `Now` or `ToLocalTime`. Whatever would leave the range throws std::out_of_range.
class DateTime {
public:
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;

    constexpr DateTime() = default;

    static constexpr DateTime MinValue() { return {}; }
    static constexpr DateTime MaxValue() { return DateTime(MaxTicks); }
    static constexpr DateTime UnixEpoch() { return DateTime(621'355'968'000'000'000); }

    static DateTime FromTicks(std::int64_t ticks);
    static DateTime FromDate(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static DateTime FromUnixSeconds(std::int64_t seconds);

    /// The device's clock, read from the current `TimeSource`.
    static DateTime UtcNow();
    static DateTime Now();

    /// Reads "2024-05-01T12:30:00.0000000Z" and no looser form. The zone may be "Z", "+hh:mm" (converted to UTC) or
    /// absent.
    static std::optional<DateTime> ParseRoundTrip(std::string_view text);

    constexpr std::int64_t Ticks() const { return ticks; }
    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;
    /// 0 is Sunday.
    constexpr int DayOfWeek() const { return static_cast<int>((ticks / TimeSpan::TicksPerDay + 1) % 7); }
    constexpr int Hour() const { return TimeOfDay().Hours(); }
    constexpr int Minute() const { return TimeOfDay().Minutes(); }
    constexpr int Second() const { return TimeOfDay().Seconds(); }
    constexpr TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(ticks % TimeSpan::TicksPerDay); }
    constexpr DateTime Date() const { return DateTime(ticks - TimeOfDay().Ticks()); }
    std::int64_t ToUnixSeconds() const;

    DateTime AddMilliseconds(double count) const { return *this + TimeSpan::FromMilliseconds(count); }
    DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
    DateTime AddMinutes(double count) const { return *this + TimeSpan::FromMinutes(count); }
    DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
    DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }
    /// Calendar steps: a day that the month lacks becomes its last day.
    DateTime AddMonths(int count) const;
    DateTime AddYears(int count) const;

    /// These two stop at the ends of the range instead of throwing.
    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;

    /// The pattern is "O" (round trip), "d" (short date), "G" (general date and time), or is made of yyyy, yy, MM, M,
    /// dd, d, HH, H, hh, h (of twelve hours), tt (AM or PM), t, mm, ss and up to seven f, with any other character
    /// standing for itself.
    std::string ToString(std::string_view pattern = "G") const;

    DateTime operator+(TimeSpan span) const { return FromTicks(ticks + span.Ticks()); }
    DateTime operator-(TimeSpan span) const { return FromTicks(ticks - span.Ticks()); }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    constexpr TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(ticks - other.ticks); }
    constexpr auto operator<=>(const DateTime&) const = default;

private:
    constexpr explicit DateTime(std::int64_t ticks) : ticks(ticks) {}

    std::int64_t ticks = 0;
};

} // namespace Com::Brenmoor
