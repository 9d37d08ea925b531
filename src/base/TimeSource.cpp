/*
 * Provides the device clock and the means to replace it. Current returns the replacement if one is
 * set, otherwise a device clock made on the first call. A ManualTimeSource installs itself when
 * constructed and puts its predecessor back when destroyed, so nested ones must end in reverse
 * order.
 */
#include "base/TimeSource.h"

#include <chrono>
#include <ctime>

namespace Com::Brenmoor {
namespace {

using TickDuration = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;

TimeSpan ToTimeSpan(std::chrono::nanoseconds duration) {
    // The cast drops whatever is smaller than a tick of 100 ns.
    return TimeSpan::FromTicks(std::chrono::duration_cast<TickDuration>(duration).count());
}

class DeviceTimeSource final : public TimeSource {
public:
    DateTime UtcNow() const override {
        return DateTime::UnixEpoch() + ToTimeSpan(std::chrono::system_clock::now().time_since_epoch());
    }

    TimeSpan Elapsed() const override { return ToTimeSpan(std::chrono::steady_clock::now() - started); }

    TimeSpan LocalOffset(DateTime utc) const override {
        const std::time_t seconds = utc.ToUnixSeconds();
        std::tm local{};
        // `tm_gmtoff` is in seconds, positive east of UTC; a failed conversion gives a zero
        // offset.
        return localtime_r(&seconds, &local) ? TimeSpan::FromSeconds(static_cast<double>(local.tm_gmtoff)) : TimeSpan();
    }

private:
    std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
};

std::atomic<const TimeSource*> replacement = nullptr;

} // namespace

const TimeSource& TimeSource::Current() {
    // Never destroyed: background threads may still ask for the time while the program exits.
    static const TimeSource* const device = new DeviceTimeSource;
    // Read once, so the null test and the dereference use the same pointer.
    const TimeSource* const replaced = replacement;
    return replaced ? *replaced : *device;
}

ManualTimeSource::ManualTimeSource(DateTime start) : utcTicks(start.Ticks()), previous(replacement) {
    replacement = this;
}

ManualTimeSource::~ManualTimeSource() {
    replacement = previous;
}

void ManualTimeSource::Advance(TimeSpan span) {
    utcTicks += span.Ticks();
    elapsedTicks += span.Ticks();
}

} // namespace Com::Brenmoor
