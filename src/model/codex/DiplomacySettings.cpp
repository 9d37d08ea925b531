/*
 * Reads the diplomacy limits from a message under their full names; each is required, so the zero
 * defaults of the struct do not stand in for a missing one.
 */
#include "model/codex/DiplomacySettings.h"

#include "net/messaging/MessageDictionary.h"

namespace Com::Brenmoor::Talvane {

DiplomacySettings DiplomacySettings::Read(const MessageDictionary& message) {
    return {
        .minAgeSecs = message.Required<float>("minAgeSecs"),
        .minMembers = message.Required<int>("minMembers"),
        .maxWarsOut = message.Required<int>("maxWarsOut"),
        .maxAlliances = message.Required<int>("maxAlliances"),
        .minRepeatRequestSecs = message.Required<float>("minRepeatRequestSecs"),
    };
}

} // namespace Com::Brenmoor::Talvane
