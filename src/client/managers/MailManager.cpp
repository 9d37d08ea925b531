/*
 * Keeps two stores in step: the list of conversations in `mailCollection` and the messages of each
 * mailbox in `mailCache`. Pushed mail enters through `HandleData`, which updates both, announces
 * the message and asks for a new list when the mailbox is unknown. `GetMail` fills a mailbox's
 * messages on request and merges them with what was pushed. A login empties the messages and loads
 * the list again, while a change of account drops the list alone.
 */
#include "client/managers/MailManager.h"

#include "base/DateTime.h"
#include "client/ClientManager.h"
#include "client/managers/MailNotificationCache.h"
#include "client/requests/SocialRequests.h"
#include "model/UsernameUtils.h"
#include "model/social/MailBoxCollection.h"
#include "model/social/MailBoxItem.h"
#include "runtime/sound/SoundManager.h"
#include "ui/alerts/GameAlertManager.h"
#include "ui/text/TextTools.h"
#include "ui/text/Translation.h"
#include "ui/windows/GameWindowController.h"

#include <algorithm>
#include <map>

namespace Com::Brenmoor::Talvane {

namespace {

constexpr int MessagesPerLoad = 30;

// A map leaves its elements in place when others are added, so a reference from `GetMailboxCache`
// survives new mailboxes and ends only when the map is cleared.
std::map<std::string, MailboxCache> mailCache;

void Announce(const std::string& sender, const MailBoxItem& item) {
    if (item.items) {
        SoundManager::PlayVoice_IncomingTrade();
    } else {
        SoundManager::PlayVoice_IncomingTransmission();
    }
    // Written out now, since only its first line shows, and a toast is gone long before the language could change.
    const std::string text = Translation::TranslateString(item.items ? "{T:Toast_ItemsReceived}" : "{T:Toast_NewMail}",
                                                          "a", TextTools::AsPlainText(UsernameUtils::Pretty(sender)));
    // The sender is captured by value, because the alert can be clicked after the pushed message
    // is gone.
    GameAlertManager::AddItemIcon("mailicon", text, [sender] { GameWindowController::OpenMail(sender); });
}

void HandleData(Opcode, const MessageDictionary& message, const OptionalError&) {
    // Other kinds of message come through the same event; only one with all three keys is a mail
    // push.
    if (!message.ContainsKey("newMail") || !message.ContainsKey("mailboxId") || !message.ContainsKey("mailItem")) {
        return;
    }
    // The value under `newMail` is the sender's name, not a flag or the message.
    const auto sender = message.Required<std::string>("newMail");
    const auto mailboxId = message.Required<std::string>("mailboxId");
    const auto item = message.Required<Shared<MailBoxItem>>("mailItem");

    // Stored even if the mailbox was never opened. `hasLoaded` stays false then, so `GetMail`
    // still fetches the earlier messages.
    MailManager::GetMailboxCache(mailboxId).Add(item);
    MailBoxInfo* mailbox = MailManager::FindMailbox(mailboxId);
    // Kept as a flag because listeners of `OnNewMail` may replace the list, after which the
    // pointer must not be used.
    const bool isNewConversation = mailbox == nullptr;
    const bool isOwn = sender == ClientManager::Username();
    if (mailbox) {
        mailbox->lastMessage = item->dateAdded;
        // What the player wrote has been read by the player, so a reply leaves the thread as seen as it was.
        if (isOwn) {
            // The later time wins: with a last read of 12:05, an own message dated 12:03 leaves it
            // at 12:05.
            mailbox->lastRead = std::max(mailbox->lastRead, item->dateAdded);
        }
    }
    if (!isOwn) {
        Announce(sender, *item);
    }
    MailManager::OnNewMail(mailboxId, item);
    if (isNewConversation) {
        MailManager::ReloadMailbox();
    }
}

} // namespace

// An error keeps the old list and raises no event. Success replaces the whole collection, so
// pointers into the old one must not be kept across this answer.
void MailManager::ReloadMailbox() {
    ClientManager::Send(GetMailBoxRequest{},
                        [](const auto&, const MessageDictionary& reply, const OptionalError& error) {
                            if (!error) {
                                mailCollection = MakeShared<MailBoxCollection>(MailBoxCollection::Read(reply));
                                OnMailboxReload();
                            }
                        });
}

MailBoxInfo* MailManager::FindMailbox(const std::string& mailboxId) {
    return mailCollection && !mailboxId.empty() ? mailCollection->GetMailboxById(mailboxId) : nullptr;
}

std::optional<std::string> MailManager::SenderToID(const std::string& senderId) {
    return mailCollection ? mailCollection->GetMailboxIdBySender(senderId) : std::nullopt;
}

MailboxCache& MailManager::GetMailboxCache(const std::string& mailboxId) {
    // An unknown id gets an empty cache with `hasLoaded` false, so callers need no check for a
    // missing one.
    return mailCache[mailboxId];
}

void MailManager::GetMail(const std::string& mailboxId, OnLoad onLoad) {
    // The list must know the mailbox too. After a change of account the messages may still be held
    // while the list is gone, and then the server is asked instead.
    if (const MailboxCache& cache = GetMailboxCache(mailboxId); cache.hasLoaded && FindMailbox(mailboxId)) {
        onLoad(mailboxId, cache.Get());
        return;
    }
    ClientManager::Send(GetMailRequest{.mailboxId = mailboxId, .count = MessagesPerLoad},
                        [mailboxId, onLoad](const auto&, const MessageDictionary& reply, const OptionalError& error) {
                            if (error) {
                                onLoad(mailboxId, std::nullopt);
                                return;
                            }
                            // Looked up again by id: a login during the request clears the map,
                            // and a reference taken before it would dangle.
                            MailboxCache& cache = GetMailboxCache(mailboxId);
                            for (const auto& item : reply.Required<MailboxCache::Items>("mail")) {
                                // A message pushed while the request was under way may be in the
                                // reply as well; `Add` keeps it once and in order of date.
                                cache.Add(item);
                            }
                            cache.hasLoaded = true;
                            onLoad(mailboxId, cache.Get());
                        });
}

void MailManager::MarkAsRead(const std::string& mailboxId) {
    MailBoxInfo* mailbox = FindMailbox(mailboxId);
    // With nothing newer than the last read, no request is sent, so this can be called repeatedly.
    if (!mailbox || mailbox->lastRead >= mailbox->lastMessage) {
        return;
    }
    // The message was dated by the server, whose clock may be ahead of the device's.
    mailbox->lastRead = std::max(DateTime::UtcNow(), mailbox->lastMessage);
    MailNotificationCache::SetViewed(mailboxId, mailbox->lastRead);
    ClientManager::Send(MailboxMarkReadRequest{mailboxId});
}

// The id is taken by value, since a caller may pass the string held by the very list entry that is
// removed below.
void MailManager::DeleteMailbox(std::string mailboxId) {
    // Listeners hear of a deletion twice: at the end of this method, and again when the answer
    // arrives, whatever it says.
    ClientManager::DeleteMailbox(mailboxId, [](const auto&...) { OnMailboxReload(); });
    if (mailCollection) {
        mailCollection->mailboxes.Remove(mailboxId);
    }
    GetMailboxCache(mailboxId).Clear();
    OnMailboxReload();
}

void MailManager::OnEnable() {
    WhileEnabled(ClientManager::HandleData, &HandleData);
    WhileEnabled(ClientManager::HandleAccountChanged, [] { mailCollection = nullptr; });
    WhileEnabled(ClientManager::HandleLogin, [] {
        // Mail may have arrived while the connection was down, and a cache marked as loaded would
        // never fetch it.
        mailCache.clear();
        ReloadMailbox();
    });
}

} // namespace Com::Brenmoor::Talvane
