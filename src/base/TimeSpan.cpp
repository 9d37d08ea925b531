/*
 * Formats a span as text. Every component of a negative span is zero or negative, so the sign is
 * written once and the parts lose theirs: minus 90 minutes gives "-01:30:00".
 */
#include "base/TimeSpan.h"

#include <fmt/core.h>

#include <cstdlib>
#include <stdexcept>

namespace Com::Brenmoor {

std::string TimeSpan::ToString() const {
    std::string text = ticks < 0 ? "-" : "";
    if (Days() != 0) {
        text += fmt::format("{}.", std::abs(Days()));
    }
    text += fmt::format("{:02}:{:02}:{:02}", std::abs(Hours()), std::abs(Minutes()), std::abs(Seconds()));
    if (const std::int64_t fraction = ticks % TicksPerSecond; fraction != 0) {
        // Seven digits, since a second has ten million ticks.
        text += fmt::format(".{:07}", std::abs(fraction));
    }
    return text;
}

void TimeSpan::ThrowOutOfRange() {
    throw std::out_of_range("The time span is too long or not a number");
}

} // namespace Com::Brenmoor
