#pragma once

#include "model/events/LeaderboardItem.h"
#include "net/messaging/MessageFwd.h"

#include <optional>
#include <string>

namespace Com::Brenmoor::Talvane {

/// The player's own standing in an event.
struct GoalEventEntry {
    /// None until the player has scored.
    std::optional<LeaderboardItem> score;
    bool canRedeem = false;
    int contribution = 0;

    static GoalEventEntry Read(const MessageDictionary& message);
    std::string ToString() const;
};

} // namespace Com::Brenmoor::Talvane
