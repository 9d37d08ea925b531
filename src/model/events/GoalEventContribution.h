#pragma once

#include "base/OrderedMap.h"
#include "net/messaging/MessageFwd.h"

#include <optional>
#include <string>

namespace Com::Brenmoor::Talvane {

/// What each member has added to a corporation's score in an event.
struct GoalEventContribution {
    std::optional<std::string> _id;
    OrderedMap<std::string, int> contributions;

    static GoalEventContribution Read(const MessageDictionary& message);
};

} // namespace Com::Brenmoor::Talvane
