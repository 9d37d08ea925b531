/*
 * Converts between a count of ticks and calendar fields, Unix seconds and text. Calendar input
 * passes through TicksOf, which reports a bad date by an empty result: FromDate turns that into an
 * exception, while ParseRoundTrip hands it on. Reading goes the other way through CalendarDate,
 * and ToString draws on it field by field. The clock and the local offset are asked of the current
 * TimeSource at each call, and zone shifts are clamped to the range where other arithmetic throws.
 */
#include "base/DateTime.h"

#include "base/Strings.h"
#include "base/TimeSource.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>

namespace Com::Brenmoor {
namespace {

// The day of tick 0, so whole days counted from here convert to ticks by multiplication alone.
constexpr std::chrono::sys_days FirstDay = std::chrono::year(1) / 1 / 1;
constexpr int LastYear = 9999;

[[noreturn]] void ThrowOutOfRange() {
    throw std::out_of_range("The date is outside the years 1 to 9999");
}

std::chrono::year_month_day CalendarDate(DateTime time) {
    return FirstDay + std::chrono::days(time.Ticks() / TimeSpan::TicksPerDay);
}

// Empty for a field out of range or a day that the month lacks. The plain range checks come first
// because the chrono types hold only small values, so a wild number could otherwise wrap into a
// valid date.
std::optional<std::int64_t> TicksOf(int year, int month, int day, int hour, int minute, int second) {
    const auto within = [](int value, int first, int last) { return value >= first && value <= last; };
    if (!within(year, 1, LastYear) || !within(month, 1, 12) || !within(day, 1, 31) || !within(hour, 0, 23) ||
        !within(minute, 0, 59) || !within(second, 0, 59)) {
        return std::nullopt;
    }
    // The day may still be too high for its month, such as 30 February, which ok() rejects.
    const std::chrono::year_month_day date = std::chrono::year(year) / month / day;
    if (!date.ok()) {
        return std::nullopt;
    }
    const std::int64_t days = (std::chrono::sys_days(date) - FirstDay).count();
    return (((days * 24 + hour) * 60 + minute) * 60 + second) * TimeSpan::TicksPerSecond;
}

/// In a shape, "0" stands for any digit.
bool HasShape(std::string_view text, std::string_view shape) {
    return std::ranges::equal(text, shape, [](char actual, char expected) {
        return expected == '0' ? actual >= '0' && actual <= '9' : actual == expected;
    });
}

// The caller must have matched the text against a shape first: value() throws when there is no
// number to read.
int DigitsAt(std::string_view text, std::size_t start, std::size_t count) {
    return Strings::ParseInt(text.substr(start, count)).value();
}

// An absent zone counts as UTC. "-05:30" gives 5 * 60 + 30 = 330 minutes, negated.
std::optional<TimeSpan> ParseZone(std::string_view zone) {
    if (zone.empty() || zone == "Z") {
        return TimeSpan::Zero();
    }
    if (!HasShape(zone, "+00:00") && !HasShape(zone, "-00:00")) {
        return std::nullopt;
    }
    const TimeSpan offset = TimeSpan::FromMinutes(DigitsAt(zone, 1, 2) * 60 + DigitsAt(zone, 4, 2));
    return zone.front() == '-' ? -offset : offset;
}

DateTime ShiftWithinRange(DateTime time, TimeSpan shift) {
    return DateTime::FromTicks(std::clamp<std::int64_t>(time.Ticks() + shift.Ticks(), 0, DateTime::MaxTicks));
}

std::string FormatField(DateTime time, char field, std::size_t width) {
    const auto padded = [width](int value) { return fmt::format("{:0{}}", value, width); };
    switch (field) {
    case 'y':
        // One or two letters keep only the last two digits: 2024 under "yy" is "24".
        return padded(width <= 2 ? time.Year() % 100 : time.Year());
    case 'M':
        return padded(time.Month());
    case 'd':
        return padded(time.Day());
    case 'H':
        return padded(time.Hour());
    case 'h':
        // Hours 0 and 12 both read as 12.
        return padded(time.Hour() % 12 == 0 ? 12 : time.Hour() % 12);
    case 't':
        return std::string(time.Hour() < 12 ? "AM" : "PM").substr(0, std::min<std::size_t>(width, 2));
    case 'm':
        return padded(time.Minute());
    case 's':
        return padded(time.Second());
    case 'f':
        // Cuts the seven digits of the fraction instead of rounding, so 1234567 ticks under "fff"
        // are "123".
        return fmt::format("{:07}", time.Ticks() % TimeSpan::TicksPerSecond).substr(0, width);
    default:
        return std::string(width, field);
    }
}

// Only a whole pattern counts as a name: "d" alone is the short date, but within "d/M" it is the
// day. The Z of "O" is literal, with no conversion to UTC.
std::string_view ExpandNamedPattern(std::string_view pattern) {
    if (pattern == "O" || pattern == "o") {
        return "yyyy-MM-ddTHH:mm:ss.fffffffZ";
    }
    if (pattern == "d") {
        return "MM/dd/yyyy";
    }
    return pattern == "G" || pattern.empty() ? "MM/dd/yyyy HH:mm:ss" : pattern;
}

} // namespace

DateTime DateTime::FromTicks(std::int64_t ticks) {
    if (ticks < 0 || ticks > MaxTicks) {
        ThrowOutOfRange();
    }
    return DateTime(ticks);
}

DateTime DateTime::FromDate(int year, int month, int day, int hour, int minute, int second) {
    const auto ticks = TicksOf(year, month, day, hour, minute, second);
    if (!ticks) {
        ThrowOutOfRange();
    }
    return DateTime(*ticks);
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
    // Checked before the multiplication below, which could overflow for a large count.
    if (seconds < MinValue().ToUnixSeconds() || seconds > MaxValue().ToUnixSeconds()) {
        ThrowOutOfRange();
    }
    return DateTime(UnixEpoch().ticks + seconds * TimeSpan::TicksPerSecond);
}

DateTime DateTime::UtcNow() {
    return TimeSource::Current().UtcNow();
}

DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}

std::optional<DateTime> DateTime::ParseRoundTrip(std::string_view text) {
    constexpr std::string_view Shape = "0000-00-00T00:00:00.0000000";
    // Must precede the rest: it guarantees the 27 characters that the substr for the zone and each
    // DigitsAt rely on.
    if (!HasShape(text.substr(0, Shape.size()), Shape)) {
        return std::nullopt;
    }
    const auto zone = ParseZone(text.substr(Shape.size()));
    const auto whole = TicksOf(DigitsAt(text, 0, 4), DigitsAt(text, 5, 2), DigitsAt(text, 8, 2), DigitsAt(text, 11, 2),
                               DigitsAt(text, 14, 2), DigitsAt(text, 17, 2));
    if (!zone || !whole) {
        return std::nullopt;
    }
    // The seven digits of the fraction are ticks already. The offset is subtracted to reach UTC:
    // 12:30 at "+02:00" becomes 10:30.
    return ShiftWithinRange(DateTime(*whole + DigitsAt(text, 20, 7)), -*zone);
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDate(*this).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(*this).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(*this).day()));
}

int DateTime::DayOfYear() const {
    return (*this - FromDate(Year(), 1, 1)).Days() + 1;
}

std::int64_t DateTime::ToUnixSeconds() const {
    // Each side is divided on its own so that moments before 1970 round down: half a second before
    // the epoch is -1, not 0.
    return ticks / TimeSpan::TicksPerSecond - UnixEpoch().ticks / TimeSpan::TicksPerSecond;
}

DateTime DateTime::AddMonths(int count) const {
    // Months counted from year 0, in 64 bits so that no count overflows. 31 January 2024 plus one
    // is 24289, which splits into year 2024 and month 2, and the day drops to 29.
    const std::int64_t months = std::int64_t{Year()} * 12 + (Month() - 1) + count;
    if (months < 12 || months / 12 > LastYear) {
        ThrowOutOfRange();
    }
    const int year = static_cast<int>(months / 12);
    const int month = static_cast<int>(months % 12) + 1;
    const auto lastDay = static_cast<unsigned>((std::chrono::year(year) / month / std::chrono::last).day());
    return FromDate(year, month, std::min(Day(), static_cast<int>(lastDay))) + TimeOfDay();
}

DateTime DateTime::AddYears(int count) const {
    // The clamp keeps the product within an int, and a step of 9999 years still leaves the range
    // from any date, so AddMonths throws as it should.
    return AddMonths(std::clamp(count, -LastYear, LastYear) * 12);
}

DateTime DateTime::ToLocalTime() const {
    return ShiftWithinRange(*this, TimeSource::Current().LocalOffset(*this));
}

DateTime DateTime::ToUniversalTime() const {
    const TimeSource& source = TimeSource::Current();
    // The offset depends on the UTC time that is being sought, so a first guess is refined once.
    const DateTime guess = ShiftWithinRange(*this, -source.LocalOffset(*this));
    return ShiftWithinRange(*this, -source.LocalOffset(guess));
}

std::string DateTime::ToString(std::string_view pattern) const {
    std::string text;
    for (std::string_view rest = ExpandNamedPattern(pattern); !rest.empty();) {
        // A run of one repeated character forms a field, so "HH:mm" is read as "HH", ":" and "mm".
        // There is no quoting: a field letter in literal text is replaced too.
        const std::size_t width = std::min(rest.find_first_not_of(rest.front()), rest.size());
        text += FormatField(*this, rest.front(), width);
        rest.remove_prefix(width);
    }
    return text;
}

} // namespace Com::Brenmoor
