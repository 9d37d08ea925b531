/*
 * Holds a span as one signed 64-bit tick count, from which all components, totals and comparisons
 * are computed. The factories taking a double pass through FromUnits, which checks and rounds;
 * FromTicks and the operators use the integers as they are. Nearly everything is constexpr, so
 * spans can be compile-time constants.
 */
#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace Com::Brenmoor {

/// A signed length of time, counted in ticks of 100 ns.
class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;

    static constexpr TimeSpan Zero() { return {}; }
    static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }

    // These round to the nearest tick and throw std::out_of_range for NaN or a span that does not fit.
    static constexpr TimeSpan FromMilliseconds(double count) { return FromUnits(count, TicksPerMillisecond); }
    static constexpr TimeSpan FromSeconds(double count) { return FromUnits(count, TicksPerSecond); }
    static constexpr TimeSpan FromMinutes(double count) { return FromUnits(count, TicksPerMinute); }
    static constexpr TimeSpan FromHours(double count) { return FromUnits(count, TicksPerHour); }
    static constexpr TimeSpan FromDays(double count) { return FromUnits(count, TicksPerDay); }

    constexpr std::int64_t Ticks() const { return ticks; }

    // The components, each truncated toward zero: 26 hours are 1 day and 2 hours.
    constexpr int Days() const { return static_cast<int>(ticks / TicksPerDay); }
    // The remainder keeps the sign of the span: minus 90 minutes has Hours -1 and Minutes -30.
    constexpr int Hours() const { return static_cast<int>(ticks / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(ticks / TicksPerMillisecond % 1000); }

    // The totals express the whole span in one unit, fraction included: 36 hours are 1.5 days. A
    // double holds tick counts exactly up to 2^53, about 28 years.
    constexpr double TotalDays() const { return static_cast<double>(ticks) / TicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(ticks) / TicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(ticks) / TicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(ticks) / TicksPerMillisecond; }

    /// "[-][d.]hh:mm:ss[.fffffff]".
    std::string ToString() const;

    // The operators do no range check, so the result must fit in 64 bits.
    constexpr TimeSpan operator-() const { return TimeSpan(-ticks); }
    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks + other.ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks - other.ticks); }
    constexpr TimeSpan operator*(std::int64_t factor) const { return TimeSpan(ticks * factor); }
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    // Private and explicit, so a bare number cannot pass for a span without naming its unit.
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks(ticks) {}

    static constexpr TimeSpan FromUnits(double count, std::int64_t ticksPerUnit) {
        const double exact = count * static_cast<double>(ticksPerUnit);
        // Written as a negated "inside" test because NaN fails both comparisons and so throws too.
        // The cast below would be undefined for values outside the range.
        if (!(exact > -0x1p63 && exact < 0x1p63)) {
            ThrowOutOfRange();
        }
        // The cast truncates, so half a tick is added away from zero first: 2.5 becomes 3 and -2.5
        // becomes -3.
        return TimeSpan(static_cast<std::int64_t>(exact < 0 ? exact - 0.5 : exact + 0.5));
    }

    // Not constexpr, so an unfit value in a constant expression fails to compile.
    [[noreturn]] static void ThrowOutOfRange();

    std::int64_t ticks = 0;
};

} // namespace Com::Brenmoor
