#pragma once

#include "base/DateTime.h"
#include "net/messaging/MessageFwd.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Com::Brenmoor::Talvane {

struct FeedItemRewardRecieved {
    std::string rewardId;

    static FeedItemRewardRecieved Read(const MessageDictionary& message);
};

struct FeedItemPvPChallengeStarted {
    std::string attacker;
    std::string defender;
    std::string battleId;

    static FeedItemPvPChallengeStarted Read(const MessageDictionary& message);
};

struct FeedItemPvPChallengeCompleted {
    std::string winner;
    std::string loser;
    std::string battleId;

    static FeedItemPvPChallengeCompleted Read(const MessageDictionary& message);
};

struct FeedItemBountyPlaced {
    std::string placedBy;
    std::string placedOn;
    int amount = 0;
    int total = 0;

    static FeedItemBountyPlaced Read(const MessageDictionary& message);
};

struct FeedItemBuildingAttack {
    std::string battleId;
    std::string sectorId;
    std::optional<std::string> attackingCorp;
    std::optional<std::string> defendingCorp;

    static FeedItemBuildingAttack Read(const MessageDictionary& message);
};

/// One entry of the news feed: a line of text for an audience, and the details of what it tells of.
struct FeedItem {
    enum class Feedcategory : std::uint8_t { Generic, PvPChallenge, Event, Bounty, BuildingAttack, Diplomacy };

    static constexpr const char* TAG_GLOBAL = "_global";
    static constexpr int MonthsListed = 3;

    std::string _id;
    std::string message;
    /// The audiences: `TAG_GLOBAL`, "U" and an account's id, or "C" and a corporation's id.
    std::vector<std::string> tags;
    DateTime dateAdded = DateTime::UtcNow();
    /// Counted on the device's clock from when the item was read, however old its news.
    DateTime expireAt = DateTime::UtcNow().AddMonths(MonthsListed);
    std::string icon;
    Feedcategory category = Feedcategory::Generic;
    std::optional<FeedItemPvPChallengeStarted> pvpChallengeStarted;
    std::optional<FeedItemPvPChallengeCompleted> pvpChallengeCompleted;
    std::optional<FeedItemBountyPlaced> bountyPlaced;
    std::optional<FeedItemRewardRecieved> rewardRecieved;
    std::optional<FeedItemBuildingAttack> buildingAttack;

    static FeedItem Read(const MessageDictionary& message);

    bool ContainsTag(std::string_view target) const;
    std::string ToString() const;
};

} // namespace Com::Brenmoor::Talvane
