/*
 * Builds one mail message from its short-keyed fields. The id, language code, battle report and
 * items are left as optionals, so a reader has to test each of them before use.
 */
#include "model/social/MailBoxItem.h"

#include "net/messaging/MessageDictionary.h"

namespace Com::Brenmoor::Talvane {

MailBoxItem MailBoxItem::Read(const MessageDictionary& message) {
    return {
        ._id = message.Nullable<std::string>("i"),
        .dateAdded = message.Required<DateTime>("d"),
        .sender_id = message.Required<std::string>("s"),
        .message = message.Required<std::string>("m"),
        .languageCode = message.Optional<std::string>("l"),
        .battleReport = message.Optional<BattleReport>("br"),
        .items = message.Optional<Inventory>("it"),
    };
}

} // namespace Com::Brenmoor::Talvane
