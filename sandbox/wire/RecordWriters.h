#pragma once

#include "model/battles/BattleReplayInfo.h"
#include "model/battles/BattleReport.h"
#include "model/battles/PvPChallengeRequest.h"
#include "model/corporations/Corporation.h"
#include "model/corporations/CorporationProfile.h"
#include "model/corporations/WarStats.h"
#include "model/economy/MarketInfo.h"
#include "model/economy/PendingReward.h"
#include "model/economy/PurchaseItemDefinition.h"
#include "model/economy/StoreGroup.h"
#include "model/events/GoalEvent.h"
#include "model/events/GoalEventContribution.h"
#include "model/events/GoalEventEntry.h"
#include "model/regions/RegionOverview.h"
#include "model/regions/WarpAccess.h"
#include "model/social/ChatMessage.h"
#include "model/social/FeedItem.h"
#include "model/social/MailBoxCollection.h"
#include "model/social/MailBoxItem.h"
#include "model/social/OnlineStatus.h"
#include "model/social/PlayerProfile.h"
#include "model/social/PlayerStatus.h"
#include "model/social/ReferralStatus.h"
#include "model/social/UserSettings.h"
#include "model/station/Station.h"
#include "net/messaging/MessageDictionary.h"
#include "net/sockets/TcpConnection.h"

#include <algorithm>
#include <limits>
#include <span>

namespace Com::Brenmoor::Talvane::Sandbox {

// The station server's side of the wire: each of these writes what the record's `Read` reads.

MessageList ToMessage(const InventoryItem& item);
MessageDictionary ToMessage(const Production& job);
MessageDictionary ToMessage(const Station& station);
MessageDictionary ToMessage(const BattleReport& report);
MessageDictionary ToMessage(const BattleReplayInfo& replay);
MessageDictionary ToMessage(const PvPChallengeRequest& duel);
MessageDictionary ToMessage(const ChatMessage& line);
MessageDictionary ToMessage(const FeedItem& item);
MessageDictionary ToMessage(const MailBoxCollection& collection);
MessageDictionary ToMessage(const MailBoxItem& mail);
MessageDictionary ToMessage(const OnlineStatus& status);
MessageDictionary ToMessage(const PlayerStatus& status);
MessageDictionary ToMessage(const PlayerProfile& profile);
MessageDictionary ToMessage(const ReferralStatus& status);
MessageDictionary ToMessage(const UserSettings& settings);

MessageDictionary ToMessage(const Corporation& corporation);
MessageDictionary ToMessage(const CorporationProfile& profile);
MessageDictionary ToMessage(const WarStats& war);
MessageDictionary ToMessage(const RegionBuilding& building);
MessageDictionary ToMessage(const RegionControlInfo& control);
MessageDictionary ToMessage(const RegionOverview& region);
MessageDictionary ToMessage(const WarpAccess& access);
MessageList ToMessage(const RegionOverviewItem& item);
MessageList ToMessage(const RegionOverviewArea& area);

MessageDictionary ToMessage(const MarketInfo& market);
MessageDictionary ToMessage(const PendingReward& reward);
MessageDictionary ToMessage(const PurchaseItemDefinition& offer);
MessageDictionary ToMessage(const StoreGroup& store);
MessageDictionary ToMessage(const GoalEvent& event);
MessageDictionary ToMessage(const GoalEventContribution& shares);
MessageDictionary ToMessage(const GoalEventEntry& entry);
MessageList ToMessage(const LeaderboardItem& row);

/// What `write` makes of a record, or null when there is none.
template <class Record, class Writer>
MessageEntry WriteOptional(const std::optional<Record>& record, Writer write) {
    return record ? MessageEntry(write(*record)) : nullptr;
}

template <class Record>
MessageEntry ToMessage(const std::optional<Record>& record) {
    return WriteOptional(record, [](const Record& present) { return ToMessage(present); });
}

template <class Record>
MessageList ToMessage(const std::vector<Record>& records) {
    return MessageList::From(records, [](const Record& record) { return ToMessage(record); });
}

/// What a record takes on the wire, every field of it.
std::size_t SizeSent(const MessageDictionary& record);

/// The most bytes that the stored records of one list may take in a frame: half the client's receive buffer, so that
/// they fit it whatever compression makes of them.
constexpr std::size_t LargestListSent = TcpConnection::ReceiveBufferSize / 2;

/// As many of the records, the newest (the last) first and at most `most`, as one frame has room for, each judged by
/// all that it takes on the wire; they keep their order. A record that would outgrow the room left is passed over for
/// older ones: it was kept before such records were bounded, and is left out rather than make the list unreadable.
template <class Record>
MessageList NewestThatFit(std::span<const Record> records, std::size_t most = std::numeric_limits<std::size_t>::max()) {
    std::vector<MessageDictionary> taken;
    std::size_t room = LargestListSent;
    for (auto record = records.rbegin(); record != records.rend() && taken.size() < most; ++record) {
        MessageDictionary written = ToMessage(*record);
        if (const std::size_t size = SizeSent(written); size <= room) {
            room -= size;
            taken.push_back(std::move(written));
        }
    }
    std::ranges::reverse(taken);
    return MessageList::From(taken, std::identity());
}

} // namespace Com::Brenmoor::Talvane::Sandbox
