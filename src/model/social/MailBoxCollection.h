#pragma once

#include "base/DateTime.h"
#include "base/OrderedMap.h"
#include "net/messaging/MessageFwd.h"

#include <optional>
#include <string>
#include <string_view>

namespace Com::Brenmoor::Talvane {

/// The player's conversation with one sender.
struct MailBoxInfo {
    DateTime lastMessage;
    std::string sender_id;
    DateTime lastRead = DateTime::UtcNow();

    static MailBoxInfo Read(const MessageDictionary& message);
};

/// All of the player's conversations. Their messages are fetched one mailbox at a time.
struct MailBoxCollection {
    std::string _id;
    int increment = 0;
    OrderedMap<std::string, MailBoxInfo> mailboxes;

    static MailBoxCollection Read(const MessageDictionary& message);

    MailBoxInfo* GetMailboxById(const std::string& mailboxId);
    MailBoxInfo* GetMailboxBySender(std::string_view senderId);
    std::optional<std::string> GetMailboxIdBySender(std::string_view senderId) const;
};

} // namespace Com::Brenmoor::Talvane
