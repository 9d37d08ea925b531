/*
 * Limits how often each named sound starts, by booking time ahead under its name.
 */
#include "runtime/sound/SoundProvider.h"

#include <algorithm>
#include <map>

namespace Com::Brenmoor::Talvane {
namespace {

constexpr TimeSpan BookingHorizon = TimeSpan::FromSeconds(1);

std::map<std::string, DateTime> bookedUntil;

} // namespace

bool SoundProvider::IsReady(const std::string& name) {
    const DateTime now = DateTime::UtcNow();
    DateTime& booking = bookedUntil[name];
    if (booking > now + BookingHorizon) {
        return false;
    }
    // Four plays at time 0 move the booking to 0.3, 0.6, 0.9 and 1.2 seconds; a fifth is refused
    // until 0.2. Taking the later time keeps a long silence from saving up extra plays.
    booking = std::max(booking, now) + Frequency;
    return true;
}

void SoundProvider::ForgetBookings() {
    bookedUntil.clear();
}

} // namespace Com::Brenmoor::Talvane
