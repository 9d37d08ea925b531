/*
 * Decides which mailboxes hold unseen mail by comparing the last message's time with the times of
 * reading known to the list and to this device. The device's times live in `hasViewed`, which
 * `Viewed` fills from the file on first use and `SetViewed` writes back after each accepted
 * change. Code here should reach the map through `Viewed`, unless it fills or resets it.
 */
#include "client/managers/MailNotificationCache.h"

#include "base/OrderedMap.h"
#include "base/Ranges.h"
#include "client/managers/MailManager.h"
#include "client/managers/UserSettingsManager.h"
#include "model/social/MailBoxCollection.h"
#include "net/web/JsonData.h"
#include "runtime/FileCache.h"
#include "runtime/StrippingLogger.h"

namespace Com::Brenmoor::Talvane {

namespace {

const StrippingLogger log = StrippingLogger::Create<MailNotificationCache>();

using ViewTimes = OrderedMap<std::string, DateTime>;

// No value means not loaded yet; an empty map means loaded, with nothing viewed.
std::optional<ViewTimes> hasViewed;

ViewTimes& Viewed() {
    if (!hasViewed) {
        MailNotificationCache::Load();
    }
    // `Load` leaves a map behind on both of its paths, as its failure path ends in `Clear`.
    return *hasViewed;
}

} // namespace

DateTime MailNotificationCache::LastViewed(const std::string& mailboxId) {
    return Viewed().ValueOr(mailboxId, DateTime::MinValue());
}

void MailNotificationCache::SetViewed(const std::string& mailboxId, DateTime time) {
    if (time >= LastViewed(mailboxId)) {
        Viewed().Set(mailboxId, time);
        Save();
    }
}

bool MailNotificationCache::HasNew(const std::string& mailboxId) {
    const MailBoxInfo* mailbox = MailManager::FindMailbox(mailboxId);
    // The later of the two times counts: read at 10:00 by the list but viewed at 10:10 here, a
    // message of 10:05 is not new. Equal times are not new either.
    return mailbox && !UserSettingsManager::IsPlayerBlocked(mailbox->sender_id) &&
           std::max(mailbox->lastRead, LastViewed(mailboxId)) < mailbox->lastMessage;
}

int MailNotificationCache::NewMailCount() {
    const auto& mail = MailManager::mailCollection;
    return mail ? CountIf(mail->mailboxes, [](const auto& mailbox) { return HasNew(mailbox.first); }) : 0;
}

void MailNotificationCache::Forget() {
    hasViewed.reset();
}

void MailNotificationCache::Load() {
    try {
        // A missing file is read as an empty object, so a first run does not count as damage.
        const JsonData stored(MessageDictionary::FromJson(FileCache::LoadTempString(PrefsKey).value_or("{}")).value());
        hasViewed.emplace();
        for (const std::string& mailboxId : stored.Keys()) {
            hasViewed->Set(mailboxId, DateTime::FromTicks(stored.GetLong(mailboxId)));
        }
    } catch (const std::exception&) {
        log.Warn("The times at which mail was viewed could not be read, and are forgotten");
        Clear();
    }
}

void MailNotificationCache::Save() {
    FileCache::SaveTempString(PrefsKey, JsonData::Serlialize(MessageEntry(Viewed()).AsDictionary()));
}

void MailNotificationCache::Clear() {
    // The map must exist before `Save`, which goes through `Viewed`: without it, `Viewed` would
    // call `Load` again, and a damaged file would lead back here without end.
    hasViewed.emplace();
    Save();
}

} // namespace Com::Brenmoor::Talvane
