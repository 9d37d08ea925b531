#pragma once

#include "base/Event.h"
#include "base/Shared.h"
#include "client/managers/MailboxCache.h"
#include "engine/scene/Component.h"

#include <functional>
#include <optional>
#include <string>

namespace Com::Brenmoor::Talvane {

struct MailBoxCollection;
struct MailBoxInfo;

/// Keeps the player's conversations. Their list is loaded at every login, their messages when they are opened; mail
/// that arrives in between is added and announced.
class MailManager final : public Component {
public:
    /// No messages means that they could not be loaded.
    using OnLoad =
        std::function<void(const std::string& mailboxId, const std::optional<MailboxCache::Items>& messages)>;

    /// Empty until the first list has arrived. It outlasts a lost connection, but not a change of account.
    static inline Shared<MailBoxCollection> mailCollection;

    /// The list has arrived, or a mailbox was deleted.
    static inline Event<> OnMailboxReload;
    /// The mailbox's id, and the message pushed into it.
    static inline Event<const std::string&, const Shared<MailBoxItem>&> OnNewMail;

    static void ReloadMailbox();
    /// Null when the list lacks it; valid until the list next changes.
    static MailBoxInfo* FindMailbox(const std::string& mailboxId);
    /// The mailbox of the conversation with that sender.
    static std::optional<std::string> SenderToID(const std::string& senderId);

    /// Valid until the next login.
    static MailboxCache& GetMailboxCache(const std::string& mailboxId);
    /// Answers at once for a mailbox that has been loaded before.
    static void GetMail(const std::string& mailboxId, OnLoad onLoad);
    static void MarkAsRead(const std::string& mailboxId);
    /// The mailbox is gone at once. If the server refuses, it comes back with the next list.
    static void DeleteMailbox(std::string mailboxId);

protected:
    void OnEnable() override;
};

} // namespace Com::Brenmoor::Talvane
