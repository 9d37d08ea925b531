/*
 * Reads the mission's id and completion flag from a message, and looks the id up in the codex each
 * time the definition is asked for.
 */
#include "model/station/Missions.h"

#include "model/codex/CodexDefinition.h"
#include "net/messaging/MessageDictionary.h"

namespace Com::Brenmoor::Talvane {

Missions Missions::Read(const MessageDictionary& message) {
    return {
        .complete = message.Required<bool>("complete"),
        ._id = message.Required<int>("_id"),
    };
}

Shared<InstantMissionDefinition> Missions::Definition() const {
    return CodexDefinition::GetInstantMissionDefinition(_id);
}

} // namespace Com::Brenmoor::Talvane
