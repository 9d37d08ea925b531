#pragma once

#include "base/DateTime.h"
#include "base/RollingAvarage.h"

#include <mutex>

namespace Com::Brenmoor {

/// What the pings of one connection have shown: its delay, and how far the server's clock is from ours. The network
/// thread writes it and the main thread reads it. Every duration is in milliseconds.
class ConnectionStats {
public:
    /// Adds the samples of one exchange, which began and ended by our clock and was answered at `remoteTime`.
    void UpdateTime(DateTime sentAt, DateTime recievedAt, DateTime remoteTime, float serverDuration);

    static DateTime LocalTime();
    /// The server's clock; ours until the first ping has been answered.
    DateTime RemoteTime() const;
    float RemoteTimeOffset() const { return static_cast<float>(AverageOf(clockDrift)); }

    double AvgDuration() const { return AverageOf(durationLog); }
    /// One way.
    double AvgPing() const { return AverageOf(pingLog); }
    /// There and back.
    double AvgRequestTime() const { return AverageOf(rttLog); }

private:
    static constexpr int DelaySamples = 20;
    static constexpr int DriftSamples = 80;

    double AverageOf(const RollingAvarage& log) const;

    mutable std::mutex mutex;
    RollingAvarage durationLog{DelaySamples};
    RollingAvarage pingLog{DelaySamples};
    RollingAvarage rttLog{DelaySamples};
    RollingAvarage clockDrift{DriftSamples};
};

} // namespace Com::Brenmoor
