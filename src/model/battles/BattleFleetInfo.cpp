/*
 * Builds a fleet entry from its short message keys; side, owner and strength are required, while
 * the corporation may stay empty.
 */
#include "model/battles/BattleFleetInfo.h"

#include "net/messaging/MessageDictionary.h"

namespace Com::Brenmoor::Talvane {

BattleFleetInfo BattleFleetInfo::Read(const MessageDictionary& message) {
    return {
        .side = message.Required<BattleSide>("s"),
        .owner = message.Required<std::string>("o"),
        .corporation = message.Optional<std::string>("c"),
        .strength = message.Required<int>("t"),
    };
}

} // namespace Com::Brenmoor::Talvane
