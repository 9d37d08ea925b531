#include "sandbox/world/Account.h"

#include "base/Format.h"
#include "model/regions/RegionOverview.h"
#include "net/web/StringExtensions.h"

#include <algorithm>

namespace Com::Brenmoor::Talvane::Sandbox {

std::string Account::AddMail(const std::string& correspondent, MailBoxItem item) {
    // A device remembers by id which mailboxes were read, so the ids name the commander too: a second commander
    // signing in on that device must not find their letters read already.
    constexpr std::size_t DigestLength = 8;
    const std::string serial =
        Format("{0}-{1}", ++mailboxes.increment, StringExtensions::SHA256Hash(Id()).substr(0, DigestLength));
    const std::string mailboxId = mailboxes.GetMailboxIdBySender(correspondent).value_or("box" + serial);
    if (!mailboxes.mailboxes.Contains(mailboxId)) {
        mailboxes.mailboxes.Add(mailboxId, {.sender_id = correspondent, .lastRead = station.dateAdded});
    }
    DateTime& lastMessage = mailboxes.mailboxes.At(mailboxId).lastMessage;
    lastMessage = std::max(lastMessage, item.dateAdded);
    item._id = "mail" + serial;
    // A battle of the past may be told of after later ones, and still takes its place among them by its time.
    std::vector<MailBoxItem>& items = mail[mailboxId];
    items.insert(std::ranges::upper_bound(items, item.dateAdded, std::less(), &MailBoxItem::dateAdded),
                 std::move(item));
    return mailboxId;
}

bool Account::IsTrainee() const {
    return station.dateAdded > DateTime::UtcNow().AddDays(-TraineeDays);
}

bool Account::KnowsRegion(const std::string& regionId) const {
    return regionId != RegionOverview::BronzeID || hasFoundBronze || !IsTrainee();
}

Shared<Ship> Account::AddShip(Ship ship) {
    // A request to build names ship 0, so the ids start at 1.
    ship._id = 1;
    for (const auto& [key, other] : station.fleetBay.ships) {
        ship._id = std::max(ship._id, other->_id + 1);
    }
    const std::string key = std::to_string(ship._id);
    return station.fleetBay.ships.Add(key, MakeShared<Ship>(std::move(ship)));
}

} // namespace Com::Brenmoor::Talvane::Sandbox
