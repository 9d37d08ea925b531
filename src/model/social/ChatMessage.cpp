/*
 * Builds a chat message from a keyed message, in which only the corporation, the language and the
 * alert flag may be missing.
 */
#include "model/social/ChatMessage.h"

#include "net/messaging/MessageDictionary.h"

namespace Com::Brenmoor::Talvane {

ChatMessage ChatMessage::Read(const MessageDictionary& message) {
    // A missing alert flag reads as false, while a missing corporation or language stays empty.
    return {
        .sender_id = message.Required<std::string>("s"),
        .corporation_id = message.Optional<std::string>("o"),
        .dateAdded = message.Required<DateTime>("d"),
        .channel_id = message.Required<std::string>("c"),
        .message = message.Required<std::string>("m"),
        .languageCode = message.Optional<std::string>("l"),
        .moderationLevel = message.Required<ModerationLevel>("ml"),
        .alert = message.Optional<bool>("a", false),
    };
}

} // namespace Com::Brenmoor::Talvane
