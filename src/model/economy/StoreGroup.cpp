/*
 * Reads stores that swap items for items and tells whether one is open. The readers nest: a group
 * reads its categories, and each category reads its items. The opening window is tested against
 * the game clock on every call and is not cached.
 */
#include "model/economy/StoreGroup.h"

#include "base/Format.h"
#include "model/Clock.h"
#include "net/messaging/MessageDictionary.h"

namespace Com::Brenmoor::Talvane {

// Cost and reward each arrive as two flat keys, an id and an amount, and are joined into one
// `InventoryItem` here.
StoreItem StoreItem::Read(const MessageDictionary& message) {
    return {
        ._id = message.Required<std::string>("_id"),
        .cost = {message.Required<std::string>("cost_id"), message.Required<int>("cost_amount")},
        .reward = {message.Required<std::string>("reward_id"), message.Required<int>("reward_amount")},
    };
}

std::string StoreItem::ToString() const {
    return Format("[StoreItem _id:{0} cost:{1} reward:{2}]", _id, cost, reward);
}

StoreGroup::StoreGroupCategory StoreGroup::StoreGroupCategory::Read(const MessageDictionary& message) {
    return {
        .title = message.Required<std::string>("title"),
        .items = message.Required<std::vector<StoreItem>>("items"),
    };
}

StoreGroup StoreGroup::Read(const MessageDictionary& message) {
    return {
        ._id = message.Required<std::string>("_id"),
        .openTime = message.Required<DateTime>("to"),
        .closeTime = message.Required<DateTime>("tc"),
        .categorys = message.Required<std::vector<StoreGroupCategory>>("categorys"),
    };
}

// Both ends count as open, unlike the windows of `GoalEvent`, which leave out the end. The clock
// is read once, so that both comparisons use the same instant. A group that was never read spans
// all time by its defaults and is open.
bool StoreGroup::IsOpen() const {
    const DateTime now = Clock::UtcNow();
    return openTime <= now && now <= closeTime;
}

} // namespace Com::Brenmoor::Talvane
