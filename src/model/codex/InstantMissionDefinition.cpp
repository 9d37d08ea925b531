/*
 * Reads a mission together with its battle, and builds its translation tags from the id.
 */
#include "model/codex/InstantMissionDefinition.h"

#include "net/messaging/MessageDictionary.h"

namespace Com::Brenmoor::Talvane {

InstantMissionDefinition InstantMissionDefinition::Read(const MessageDictionary& message) {
    return {
        ._id = message.Required<int>("i"),
        .position = message.Required<Vector2>("p"),
        .battle = message.Required<InstantBattleDefinition>("b"),
    };
}

std::string InstantMissionDefinition::Name() const {
    // The id is a number here, so mission 12 gives {T:Mission_12Name} and needs a translation
    // under exactly that key.
    return "{T:Mission_" + std::to_string(_id) + "Name}";
}

std::string InstantMissionDefinition::Description() const {
    return "{T:Mission_" + std::to_string(_id) + "Desc}";
}

} // namespace Com::Brenmoor::Talvane
