/*
 * Decodes news feed entries and the details that may come with them. An item takes its own fields
 * from the message and then looks for five kinds of detail, each under its own key, and leaves the
 * absent ones empty. The tags it reads are what the audience test searches later.
 */
#include "model/social/FeedItem.h"

#include "base/Format.h"
#include "net/messaging/MessageDictionary.h"

#include <algorithm>

namespace Com::Brenmoor::Talvane {

FeedItemRewardRecieved FeedItemRewardRecieved::Read(const MessageDictionary& message) {
    return {.rewardId = message.Required<std::string>("rewardId")};
}

FeedItemPvPChallengeStarted FeedItemPvPChallengeStarted::Read(const MessageDictionary& message) {
    // A key has meaning only within its own record: "d" is the defender here but the date in a
    // feed item.
    return {
        .attacker = message.Required<std::string>("a"),
        .defender = message.Required<std::string>("d"),
        .battleId = message.Required<std::string>("b"),
    };
}

FeedItemPvPChallengeCompleted FeedItemPvPChallengeCompleted::Read(const MessageDictionary& message) {
    return {
        .winner = message.Required<std::string>("w"),
        .loser = message.Required<std::string>("l"),
        .battleId = message.Required<std::string>("b"),
    };
}

FeedItemBountyPlaced FeedItemBountyPlaced::Read(const MessageDictionary& message) {
    // The keys are whole words here, unlike the short ones of the challenge and attack records.
    return {
        .placedBy = message.Required<std::string>("placedBy"),
        .placedOn = message.Required<std::string>("placedOn"),
        .amount = message.Required<int>("amount"),
        .total = message.Required<int>("total"),
    };
}

FeedItemBuildingAttack FeedItemBuildingAttack::Read(const MessageDictionary& message) {
    // Either corporation may be missing independently of the other.
    return {
        .battleId = message.Required<std::string>("b"),
        .sectorId = message.Required<std::string>("s"),
        .attackingCorp = message.Optional<std::string>("ac"),
        .defendingCorp = message.Optional<std::string>("dc"),
    };
}

FeedItem FeedItem::Read(const MessageDictionary& message) {
    // The category is not read, so it stays Generic whichever details are present. The expiry date
    // likewise keeps its default.
    return {
        ._id = message.Required<std::string>("i"),
        .message = message.Required<std::string>("m"),
        .tags = message.Item("t").ToStringList(),
        .dateAdded = message.Required<DateTime>("d"),
        .icon = message.Required<std::string>("c"),
        .pvpChallengeStarted = message.Optional<FeedItemPvPChallengeStarted>("pcs"),
        .pvpChallengeCompleted = message.Optional<FeedItemPvPChallengeCompleted>("pcc"),
        .bountyPlaced = message.Optional<FeedItemBountyPlaced>("bp"),
        .rewardRecieved = message.Optional<FeedItemRewardRecieved>("rr"),
        .buildingAttack = message.Optional<FeedItemBuildingAttack>("ba"),
    };
}

bool FeedItem::ContainsTag(std::string_view target) const {
    // Compares whole tags, case included, so a bare "U" does not find an account's tag. An item
    // without tags matches nothing.
    return std::ranges::find(tags, target) != tags.end();
}

std::string FeedItem::ToString() const {
    return Format("[FeedItem _id:\"{0}\" timeStamp:\"{1}\" icon:\"{2}\"]", _id, dateAdded, icon);
}

} // namespace Com::Brenmoor::Talvane
