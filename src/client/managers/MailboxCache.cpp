#include "client/managers/MailboxCache.h"

#include "base/Format.h"
#include "model/social/MailBoxItem.h"

#include <algorithm>

namespace Com::Brenmoor::Talvane {

namespace {

/// Two messages that both lack an id are still two, unless they were sent at the same moment.
bool IsSameMessage(const MailBoxItem& a, const MailBoxItem& b) {
    return a._id == b._id && (a._id || a.dateAdded == b.dateAdded);
}

} // namespace

std::optional<std::string> MailboxCache::LastId() const {
    return items.empty() ? std::nullopt : items.front()->_id;
}

void MailboxCache::Add(const Shared<MailBoxItem>& item) {
    if (std::ranges::none_of(items, [&](const auto& held) { return IsSameMessage(*held, *item); })) {
        items.insert(std::ranges::upper_bound(items, item->dateAdded, {}, &MailBoxItem::dateAdded), item);
    }
}

std::string MailboxCache::ToString() const {
    return Format("[MailboxInfo items:{0} LastId:{1} ]", items.size(), LastId());
}

} // namespace Com::Brenmoor::Talvane
