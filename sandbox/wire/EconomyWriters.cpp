/*
 * Writes market, store, reward, goal event and leaderboard records as messages. Public overloads
 * build the outer record and pass nested lists to the local writers, so a store goes through its
 * shelves down to single items. Leaderboard rows are plain lists read by position, and the rest
 * are dictionaries read by key. The functions share no state and can be called in any order.
 */
#include "sandbox/wire/RecordWriters.h"

namespace Com::Brenmoor::Talvane::Sandbox {

namespace {

MessageDictionary WriteMarketItem(const MarketItemInfo& item) {
    return {
        {"_id", item._id},
        {"hp", item.historicPrices},
        {"pe", item.purchaseEnabled},
        {"se", item.saleEnabled},
    };
}

// Cost and reward are flattened into prefixed keys rather than nested: a cost of 50 ends up as
// "cost_amount" 50 beside "cost_id".
MessageDictionary WriteStoreItem(const StoreItem& item) {
    return {
        {"_id", item._id},
        {"cost_id", item.cost._id},
        {"cost_amount", item.cost.amount},
        {"reward_id", item.reward._id},
        {"reward_amount", item.reward.amount},
    };
}

MessageDictionary WriteShelf(const StoreGroup::StoreGroupCategory& shelf) {
    return {{"title", shelf.title}, {"items", MessageList::From(shelf.items, WriteStoreItem)}};
}

// Used for score tiers and rank tiers alike, so the threshold is under "s" in both "rs" and "rr".
MessageDictionary WriteTier(const GoalEventReward& tier) {
    return {{"s", tier.score}, {"r", tier.reward}};
}

} // namespace

MessageDictionary ToMessage(const MarketInfo& market) {
    return {{"items", MessageList::From(market.items, WriteMarketItem)},
            {"taxRate", market.taxRate},
            {"orderSize", market.orderSize}};
}

// Start and end are converted to Unix seconds here, so a start one minute after the epoch is sent
// as 60. The goal event below passes its times on as stored.
MessageDictionary ToMessage(const PendingReward& reward) {
    return {
        {"_id", reward._id},
        {"t", reward.type},
        {"r", reward.rewards},
        {"s", reward.startAt.ToUnixSeconds()},
        {"e", reward.endAt.ToUnixSeconds()},
        {"a", reward.isRedeemed},
        {"ti", reward.title},
        {"de", reward.description},
    };
}

MessageDictionary ToMessage(const PurchaseItemDefinition& offer) {
    return {
        {"_id", offer._id},
        {"name", offer.name},
        {"expireAt", offer.expireAt},
        {"max", offer.max},
        {"inventory", offer.inventory},
        {"category", offer.category},
        {"imagesAvailable", offer.imagesAvailable},
        {"ships", offer.ships},
    };
}

MessageDictionary ToMessage(const StoreGroup& store) {
    return {
        {"_id", store._id},
        {"to", store.openTime},
        {"tc", store.closeTime},
        {"categorys", MessageList::From(store.categorys, WriteShelf)},
    };
}

MessageDictionary ToMessage(const GoalEvent& event) {
    return {
        {"i", event._id},
        {"p", event.participant},
        {"t", event.type},
        {"ts", event.startAt},
        {"te", event.endAt},
        {"tc", event.closeAt},
        {"rs", MessageList::From(event.scoreRewards, WriteTier)},
        {"rr", MessageList::From(event.rankRewards, WriteTier)},
    };
}

MessageDictionary ToMessage(const GoalEventContribution& shares) {
    return {{"_id", shares._id}, {"contributions", shares.contributions}};
}

MessageDictionary ToMessage(const GoalEventEntry& entry) {
    return {{"s", ToMessage(entry.score)}, {"r", entry.canRedeem}, {"c", entry.contribution}};
}

// The order of these six values is the format, so a new one belongs at the end.
MessageList ToMessage(const LeaderboardItem& row) {
    return {row._id, row.score, row.rank, row.lastN, row.lastO, row.meta};
}

} // namespace Com::Brenmoor::Talvane::Sandbox
