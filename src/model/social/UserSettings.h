#pragma once

#include "net/messaging/MessageFwd.h"

#include <string>
#include <vector>

namespace Com::Brenmoor::Talvane {

/// Which push notifications the player wants.
struct UserNotificationsSettings {
    bool mail = true;
    bool drones = true;
    bool corpMessage = true;
    bool corpBombardment = false;

    static UserNotificationsSettings Read(const MessageDictionary& message);
    MessageDictionary ToMessage() const;
    std::string ToString() const;
};

/// The settings that belong to the account and are kept on the server. The defaults stand in until they arrive.
struct UserSettings {
    UserNotificationsSettings notifications;
    std::vector<std::string> blockedUsers;
    bool callForAid = true;
    bool showReplays = true;

    static UserSettings Read(const MessageDictionary& message);
};

} // namespace Com::Brenmoor::Talvane
