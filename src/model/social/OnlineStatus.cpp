/*
 * Turns a presence message into a value and gives that value a one-line text form.
 */
#include "model/social/OnlineStatus.h"

#include "base/Format.h"
#include "net/messaging/MessageDictionary.h"

namespace Com::Brenmoor::Talvane {

// Only the id, the time and the online flag are required. Action and position fall back to Moving
// and the zero vector, so a reader can't tell a fallback from the same value sent on purpose.
OnlineStatus OnlineStatus::Read(const MessageDictionary& message) {
    return {
        ._id = message.Required<std::string>("_id"),
        .lastSeen = message.Required<DateTime>("d"),
        .online = message.Required<bool>("o"),
        .sectorId = message.Optional<std::string>("s"),
        .battleId = message.Optional<std::string>("i"),
        .action = message.Optional<FleetAction>("a", FleetAction::Moving),
        .position = message.Optional<Vector2>("p", Vector2{}),
    };
}

std::string OnlineStatus::ToString() const {
    return Format(
        "[OnlineStatus _id:{0} lastSeen:{1} online:{2} sectorId:{3} battleId:{4} action:{5} position:({6}, {7})]", _id,
        lastSeen, online, sectorId, battleId, action, position.x, position.y);
}

} // namespace Com::Brenmoor::Talvane
