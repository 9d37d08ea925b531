/*
 * Reads and prints a player's standing in an event, where only the leaderboard row may be absent.
 */
#include "model/events/GoalEventEntry.h"

#include "base/Format.h"
#include "net/messaging/MessageDictionary.h"

namespace Com::Brenmoor::Talvane {

// `contribution` is read on its own and does not depend on there being a row.
GoalEventEntry GoalEventEntry::Read(const MessageDictionary& message) {
    return {
        .score = message.Optional<LeaderboardItem>("s"),
        .canRedeem = message.Required<bool>("r"),
        .contribution = message.Required<int>("c"),
    };
}

std::string GoalEventEntry::ToString() const {
    return Format("[GoalEventEntry score:{0} canRedeem:{1} contribution:{2}]", score, canRedeem, contribution);
}

} // namespace Com::Brenmoor::Talvane
