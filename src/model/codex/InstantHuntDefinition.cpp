/*
 * Reads a hunt together with its battle, and builds its translation tags from the id.
 */
#include "model/codex/InstantHuntDefinition.h"

#include "net/messaging/MessageDictionary.h"

namespace Com::Brenmoor::Talvane {

InstantHuntDefinition InstantHuntDefinition::Read(const MessageDictionary& message) {
    return {
        ._id = message.Required<std::string>("i"),
        .position = message.Required<Vector2>("p"),
        .battle = message.Required<InstantBattleDefinition>("b"),
        .level = message.Required<int>("l"),
    };
}

std::string InstantHuntDefinition::Name() const {
    // An id of Raider gives {T:Bounty_RaiderName}, so each id needs its own name and description
    // in the translations.
    return "{T:Bounty_" + _id + "Name}";
}

std::string InstantHuntDefinition::Description() const {
    return "{T:Bounty_" + _id + "Desc}";
}

} // namespace Com::Brenmoor::Talvane
