/*
 * Decodes a map of mailboxes keyed by id and finds one by its id or by its sender. The search by
 * sender first finds the id and then goes through the search by id.
 */
#include "model/social/MailBoxCollection.h"

#include "net/messaging/MessageDictionary.h"

namespace Com::Brenmoor::Talvane {

MailBoxInfo MailBoxInfo::Read(const MessageDictionary& message) {
    // Mind the keys: "l" is the time of the last read, while the last message is under "d".
    return {
        .lastMessage = message.Required<DateTime>("d"),
        .sender_id = message.Required<std::string>("s"),
        .lastRead = message.Required<DateTime>("l"),
    };
}

MailBoxCollection MailBoxCollection::Read(const MessageDictionary& message) {
    return {
        ._id = message.Required<std::string>("_id"),
        .increment = message.Required<int>("increment"),
        .mailboxes = message.Required<OrderedMap<std::string, MailBoxInfo>>("mailboxes"),
    };
}

MailBoxInfo* MailBoxCollection::GetMailboxById(const std::string& mailboxId) {
    return mailboxes.Find(mailboxId);
}

MailBoxInfo* MailBoxCollection::GetMailboxBySender(std::string_view senderId) {
    const auto id = GetMailboxIdBySender(senderId);
    // Null when no mailbox has this sender.
    return id ? GetMailboxById(*id) : nullptr;
}

std::optional<std::string> MailBoxCollection::GetMailboxIdBySender(std::string_view senderId) const {
    // Walks the map in its own order, so the first match wins if a sender has several mailboxes.
    for (const auto& [id, mailbox] : mailboxes) {
        if (mailbox.sender_id == senderId) {
            return id;
        }
    }
    return std::nullopt;
}

} // namespace Com::Brenmoor::Talvane
