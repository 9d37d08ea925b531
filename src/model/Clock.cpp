/*
 * Adds the current NTPOffset on each call; -2.5 puts now 2.5 seconds behind the device.
 */
#include "model/Clock.h"

#include "base/TimeSpan.h"

namespace Com::Brenmoor::Talvane {

DateTime Clock::UtcNow() {
    return DateTime::UtcNow() + TimeSpan::FromSeconds(NTPOffset);
}

} // namespace Com::Brenmoor::Talvane
