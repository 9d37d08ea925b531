#include "model/station/Production.h"

#include "model/Clock.h"
#include "net/messaging/MessageDictionary.h"

#include <algorithm>

namespace Com::Brenmoor::Talvane {

Production Production::Read(const MessageDictionary& message) {
    return {
        .start = message.Required<DateTime>("start"),
        .end = message.Required<DateTime>("end"),
    };
}

bool Production::IsComplete() const {
    return Clock::UtcNow() >= end;
}

TimeSpan Production::TimeRemaining() const {
    return std::max(end - Clock::UtcNow(), TimeSpan{});
}

float Production::Progress() const {
    const double remaining = (end - Clock::UtcNow()).TotalMilliseconds();
    const double total = (end - start).TotalMilliseconds();
    // A job of no length is done at its very end, where the ratio would be 0/0.
    if (remaining == 0 && total == 0) {
        return 1;
    }
    return 1 - static_cast<float>(std::clamp(remaining / total, 0.0, 1.0));
}

} // namespace Com::Brenmoor::Talvane
