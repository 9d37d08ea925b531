#include "net/sockets/ConnectionStats.h"

#include <cmath>

namespace Com::Brenmoor {

void ConnectionStats::UpdateTime(DateTime sentAt, DateTime recievedAt, DateTime remoteTime, float serverDuration) {
    const auto roundTrip = static_cast<float>((recievedAt - sentAt).TotalMilliseconds());
    const std::scoped_lock lock(mutex);
    durationLog.Add(serverDuration);
    rttLog.Add(roundTrip);
    pingLog.Add(roundTrip * 0.5f - serverDuration * 0.1f);
    // The ping is taken off, not added, so the estimate errs behind the server rather than ahead of it.
    clockDrift.Add((remoteTime - recievedAt).TotalMilliseconds() - std::round(pingLog.Average()));
}

DateTime ConnectionStats::LocalTime() {
    return DateTime::UtcNow();
}

DateTime ConnectionStats::RemoteTime() const {
    return LocalTime() + TimeSpan::FromMilliseconds(std::round(RemoteTimeOffset()));
}

double ConnectionStats::AverageOf(const RollingAvarage& log) const {
    const std::scoped_lock lock(mutex);
    return log.Average();
}

} // namespace Com::Brenmoor
