/*
 * Reads the account's settings from a message and can turn the notification part back into one.
 * The notification keys are written out in both directions, so Read and ToMessage have to use the
 * same names for a value to survive the round trip.
 */
#include "model/social/UserSettings.h"

#include "base/Format.h"
#include "net/messaging/MessageDictionary.h"

namespace Com::Brenmoor::Talvane {

// The fallback for corpBombardment matches its member default, so both ways of getting a value
// without it agree on false.
UserNotificationsSettings UserNotificationsSettings::Read(const MessageDictionary& message) {
    return {
        .mail = message.Required<bool>("mail"),
        .drones = message.Required<bool>("drones"),
        .corpMessage = message.Required<bool>("corpMessage"),
        .corpBombardment = message.Optional<bool>("corpBombardment", false),
    };
}

// All four flags are written, including a corpBombardment that Read filled from its fallback.
MessageDictionary UserNotificationsSettings::ToMessage() const {
    return {
        {"mail", mail},
        {"drones", drones},
        {"corpMessage", corpMessage},
        {"corpBombardment", corpBombardment},
    };
}

std::string UserNotificationsSettings::ToString() const {
    return Format("[UserNotificationsSettings mail:{0} drones:{1} corpMessage:{2} corpBombardment:{3}]", mail, drones,
                  corpMessage, corpBombardment);
}

// The fallbacks for callForAid and showReplays are true, so a message without them leaves both
// switched on.
UserSettings UserSettings::Read(const MessageDictionary& message) {
    return {
        .notifications = message.Required<UserNotificationsSettings>("notifications"),
        .blockedUsers = message.Item("blockedUsers").ToStringList(),
        .callForAid = message.Optional<bool>("callForAid", true),
        .showReplays = message.Optional<bool>("showReplays", true),
    };
}

} // namespace Com::Brenmoor::Talvane
