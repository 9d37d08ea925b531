/*
 * Reads an instant battle, which missions and hunts both carry inside their own message under "b".
 * The corporation may be null, while the other fields are required.
 */
#include "model/codex/InstantBattleDefinition.h"

#include "net/messaging/MessageDictionary.h"

namespace Com::Brenmoor::Talvane {

InstantBattleDefinition InstantBattleDefinition::Read(const MessageDictionary& message) {
    return {
        ._id = message.Required<std::string>("i"),
        .type = message.Required<InstantBattleType>("t"),
        .rewards = message.Required<Inventory>("r"),
        .owner = message.Required<std::string>("o"),
        .corporationId = message.Nullable<std::string>("c"),
        .ships = message.Required<std::vector<ShipLiteInfo>>("s"),
    };
}

} // namespace Com::Brenmoor::Talvane
