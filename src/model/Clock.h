#pragma once

#include "base/DateTime.h"

namespace Com::Brenmoor::Talvane {

/// The game's notion of now: the device's UTC time corrected to the station server's clock. Every countdown, expiry
/// and opening time of the model is measured against it.
class Clock {
public:
    /// Server clock minus device clock, in seconds. The session refreshes it every frame.
    static inline double NTPOffset = 0.0;

    static DateTime UtcNow();
};

} // namespace Com::Brenmoor::Talvane
