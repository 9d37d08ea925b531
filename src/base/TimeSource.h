#pragma once

#include "base/DateTime.h"

#include <atomic>

namespace Com::Brenmoor {

/// The one clock that all time is read from, on any thread. It is the device's until a test replaces it.
class TimeSource {
public:
    virtual ~TimeSource() = default;

    static const TimeSource& Current();

    virtual DateTime UtcNow() const = 0;
    /// Time since the program started. It never runs backwards, whatever is done to the device's date.
    virtual TimeSpan Elapsed() const = 0;
    /// Local time minus UTC at the given moment.
    virtual TimeSpan LocalOffset(DateTime utc) const = 0;
};

/// A clock that moves only when told to. It is the current source for as long as it lives, so it must outlive every
/// thread that reads the time.
class ManualTimeSource final : public TimeSource {
public:
    explicit ManualTimeSource(DateTime start = DateTime::FromDate(2026, 3, 14, 12));
    ~ManualTimeSource() override;

    void Advance(TimeSpan span);
    void AdvanceSeconds(double seconds) { Advance(TimeSpan::FromSeconds(seconds)); }
    /// Changes the date as a user might; `Elapsed` is not affected.
    void SetUtcNow(DateTime now) { utcTicks = now.Ticks(); }
    void SetLocalOffset(TimeSpan offset) { offsetTicks = offset.Ticks(); }

    DateTime UtcNow() const override { return DateTime::FromTicks(utcTicks); }
    TimeSpan Elapsed() const override { return TimeSpan::FromTicks(elapsedTicks); }
    TimeSpan LocalOffset(DateTime) const override { return TimeSpan::FromTicks(offsetTicks); }

private:
    std::atomic<std::int64_t> utcTicks;
    std::atomic<std::int64_t> elapsedTicks = 0;
    std::atomic<std::int64_t> offsetTicks = 0;
    const TimeSource* previous;
};

} // namespace Com::Brenmoor
