#pragma once

#include "base/DateTime.h"
#include "model/social/ModerationLevel.h"
#include "net/messaging/MessageFwd.h"

#include <optional>
#include <string>

namespace Com::Brenmoor::Talvane {

/// One line of a chat channel, pushed by the server or made up locally as a notice.
struct ChatMessage {
    static constexpr const char* ALERT_CHANNEL = "_alert";
    static constexpr const char* GLOBAL_ALL_CHANNEL = "_global_all";
    static constexpr const char* GLOBAL_NEW_CHANNEL = "_global_new";
    /// Followed by the corporation's id.
    static constexpr const char* PREFIX_CORP_CHANNEL = "_corporation_";
    static constexpr const char* PREFIX_GROUP_CHANNEL = "_group_";
    /// The longest line that the chat field takes, in UTF-16 units. The server refuses a longer one.
    static constexpr int LongestLine = 200;

    /// Only deletions refer to it; the chat manager reads it, since the record itself has no such key.
    std::optional<std::string> _id;
    std::string sender_id;
    std::optional<std::string> corporation_id;
    DateTime dateAdded = DateTime::UtcNow();
    std::string channel_id;
    std::string message;
    std::optional<std::string> languageCode;
    ModerationLevel moderationLevel = ModerationLevel::User;
    bool alert = false;

    static ChatMessage Read(const MessageDictionary& message);
};

} // namespace Com::Brenmoor::Talvane
