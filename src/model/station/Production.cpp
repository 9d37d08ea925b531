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
    const double remaining = TimeRemaining().TotalMilliseconds();
    const double total = (end - start).TotalMilliseconds();
    if (remaining == 0) {
        return 1;
    }
    return remaining >= total ? 0 : 1 - static_cast<float>(remaining / total);
}

} // namespace Com::Brenmoor::Talvane
