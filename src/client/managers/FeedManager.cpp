/*
 * Collects feed entries from two sources into one list shared by the whole process and sorted by
 * date. The reply to a reload is merged by id and raises events just for entries not yet held; an
 * entry pushed in a message also gets a toast, badge counts and perhaps a voice line. Whether an
 * entry is personal or the corporation's is decided by its tags at the moment of asking, against
 * the current username and station.
 */
#include "client/managers/FeedManager.h"

#include "base/DateTime.h"
#include "base/Ranges.h"
#include "client/ClientManager.h"
#include "client/managers/NotificationFlags.h"
#include "client/managers/StationManager.h"
#include "client/requests/SocialRequests.h"
#include "model/social/FeedItem.h"
#include "model/station/Station.h"
#include "runtime/sound/SoundManager.h"
#include "ui/alerts/GameAlertManager.h"
#include "ui/windows/GameWindowController.h"
#include "ui/windows/WindowController.h"

#include <algorithm>

namespace Com::Brenmoor::Talvane {

namespace {

constexpr std::size_t MaxItems = 100;

FeedManager::Items feed;

/// Drops one entry at most: a long list from the server is kept, and only stops growing.
void SortAndTrimFeed() {
    std::ranges::stable_sort(feed, {}, &FeedItem::dateAdded);
    // After the sort the front is the oldest entry. A merged list of 150 becomes 149; the next
    // push makes it 150 and this brings it back to 149.
    if (feed.size() > MaxItems) {
        feed.erase(feed.begin());
    }
}

void OnGetFeedResponse(const GetFeedRequest&, const MessageDictionary& reply, const OptionalError& error) {
    if (error || !reply.ContainsKeyNotNull("feed")) {
        return;
    }
    for (const Shared<FeedItem>& item : reply.Required<FeedManager::Items>("feed")) {
        // A repeated login can bring entries that are already held; skipping them avoids a second
        // copy and a second event.
        if (FindBy(feed, &FeedItem::_id, item->_id)) {
            continue;
        }
        feed.push_back(item);
        if (FeedManager::IsPersonalItem(*item)) {
            FeedManager::OnNewPersonalFeedItem(item);
        }
        if (FeedManager::IsCorporationItem(*item)) {
            FeedManager::OnNewCorporationFeedItem(item);
        }
    }
    SortAndTrimFeed();
}

void HandleAction(const FeedItem& item) {
    if (item.rewardRecieved && WindowController::IsOverlayClear()) {
        GameWindowController::OpenRewards();
    }
}

void SpeakIfPlayerIsNamed(const FeedItem& item) {
    const auto player = ClientManager::Username();
    const auto& challenge = item.pvpChallengeStarted;
    const auto& bounty = item.bountyPlaced;
    // At most one line is spoken, and being the target of a bounty goes before having placed it.
    if (challenge && (challenge->attacker == player || challenge->defender == player)) {
        SoundManager::PlayVoice_ChallengeStarted();
    } else if (bounty && bounty->placedOn == player) {
        SoundManager::PlayVoice_BountyRecieved();
    } else if (bounty && bounty->placedBy == player) {
        SoundManager::PlayVoice_BountyPlaced();
    }
}

void HandleData(Opcode, const MessageDictionary& message, const OptionalError& error) {
    if (error || !message.ContainsKeyNotNull("feedItem")) {
        return;
    }
    const auto item = message.Required<Shared<FeedItem>>("feedItem");
    feed.push_back(item);
    // Done before the events, so a listener that calls Get finds the list in order.
    SortAndTrimFeed();

    // The lambda holds its own share of the entry, so a click still works after the entry has been
    // trimmed from the feed.
    GameAlertManager::AddItemIcon(item->icon, item->message, [item] { HandleAction(*item); });
    SpeakIfPlayerIsNamed(*item);
    if (FeedManager::IsCorporationItem(*item)) {
        NotificationFlags::FeedCorporationFlag.IncCount(1);
        FeedManager::OnNewCorporationFeedItem(item);
    }
    if (FeedManager::IsPersonalItem(*item)) {
        NotificationFlags::FeedPersonalFlag.IncCount(1);
        FeedManager::OnNewPersonalFeedItem(item);
    }
}

} // namespace

FeedManager::Items FeedManager::Get(const std::function<bool(const FeedItem&)>& matches) {
    const DateTime now = DateTime::UtcNow();
    Items items;
    // Expired entries are left out here but stay in the feed until trimming reaches them.
    std::ranges::copy_if(feed, std::back_inserter(items),
                         [&](const Shared<FeedItem>& item) { return item->expireAt > now && matches(*item); });
    return items;
}

bool FeedManager::IsPersonalItem(const FeedItem& item) {
    // For the username nova7 the tag is Unova7; without a username it is a bare U.
    return item.ContainsTag(FeedItem::TAG_GLOBAL) || item.ContainsTag("U" + ClientManager::Username().value_or(""));
}

bool FeedManager::IsCorporationItem(const FeedItem& item) {
    const auto& station = StationManager::station;
    // For the id 42 the tag is C42; without a station or an accepted id it is a bare C.
    return item.ContainsTag("C" + (station ? station->CorporationIDAccepted().value_or("") : ""));
}

void FeedManager::Reload() {
    ClientManager::Send(GetFeedRequest{}, OnGetFeedResponse);
}

void FeedManager::OnDestroy() {
    // The feed belongs to this run: one that follows in the same process starts from its own first login.
    feed.clear();
}

void FeedManager::OnEnable() {
    WhileEnabled(ClientManager::HandleLogin, &Reload);
    WhileEnabled(ClientManager::HandleData, &HandleData);
    WhileEnabled(ClientManager::HandleAccountChanged, [] {
        NotificationFlags::FeedPersonalFlag.SetActive(false);
        NotificationFlags::FeedCorporationFlag.SetActive(false);
    });
}

} // namespace Com::Brenmoor::Talvane
