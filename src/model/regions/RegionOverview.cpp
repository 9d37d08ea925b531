/*
 * Reads the overview of a region with its items and areas, and answers questions about its flags
 * and alerts. Items and areas come as lists read by position, the region itself as a dictionary
 * read by key. `Add` keeps the items current after the first read, and the alert queries scan them
 * afresh on each call, so they see such changes at once.
 */
#include "model/regions/RegionOverview.h"

#include "base/EnumNames.h"
#include "net/messaging/MessageDictionary.h"
#include "net/messaging/MessageList.h"

#include <algorithm>

namespace Com::Brenmoor::Talvane {

RegionOverviewItem RegionOverviewItem::Read(const MessageList& list) {
    // The client has no use for entry 5.
    return {
        .id = list.Required<int>(0),
        .itemType = list.Required<RegionVisualType>(1),
        .position = {list.Required<float>(2), list.Required<float>(3)},
        .corporationId = list.Item(4).AsNullable<std::string>(),
        .alertState = list.Required<AlertState>(6),
    };
}

// The initialisers follow the order of the struct's members, as the language demands, and not that
// of the list; this is why entry 5 is read before entry 4.
RegionOverviewArea RegionOverviewArea::Read(const MessageList& list) {
    return {
        .id = list.Required<int>(0),
        .position = {list.Required<float>(1), list.Required<float>(2)},
        .corporationId = list.Item(3).AsNullable<std::string>(),
        .name = list.Item(5).AsNullable<std::string>(),
        .range = list.Required<float>(4),
    };
}

RegionOverview RegionOverview::Read(const MessageDictionary& message) {
    return {
        ._id = message.Required<std::string>("i"),
        .X = message.Required<int>("x"),
        .Y = message.Required<int>("y"),
        .requiresWarpKey = message.Required<bool>("wr"),
        .items = message.Required<std::vector<RegionOverviewItem>>("items"),
        .areas = message.Required<std::vector<RegionOverviewArea>>("areas"),
        .restriction = message.Optional<FleetDispatchRestrictions>("r"),
        .battleRestrictions = message.Optional<RegionBattleRestrictions>("br"),
        .regionControl = message.Optional<RegionControlInfo>("rc"),
        .flags = message.Required<RegionFlags>("f"),
    };
}

// For an `_id` of `a1` the tag is `{T:Region_a1Name}`, with no separator before the suffix.
std::string RegionOverview::Name() const {
    return "{T:Region_" + _id + "Name}";
}

std::string RegionOverview::Description() const {
    return "{T:Region_" + _id + "Description}";
}

// One shared bit is enough, so a combined flag matches when any part of it is set. A flag of value
// 0 never matches.
bool RegionOverview::HasFlag(RegionFlags flag) const {
    return (ToUnderlying(flags) & ToUnderlying(flag)) != 0;
}

// Replaces any item with the same id, so that ids stay unique among those added. The replacement
// goes to the end, so positions in `items` are not stable. The removal must come first, both to
// spare the new entry and because `item` is moved from afterwards.
void RegionOverview::Add(RegionOverviewItem item) {
    std::erase_if(items, [&](const RegionOverviewItem& held) { return held.id == item.id; });
    items.push_back(std::move(item));
}

// Without a corporation the answer is false at once. Otherwise an empty id would equal the empty
// id of an item that nobody owns, and its alerts would count as the caller's.
bool RegionOverview::HasAlertState(const std::optional<std::string>& corporationId,
                                   RegionOverviewItem::AlertState state) const {
    return corporationId && std::ranges::any_of(items, [&](const RegionOverviewItem& item) {
               return item.alertState == state && item.corporationId == corporationId;
           });
}

bool RegionOverview::HasBuildingAttackAlert(const std::optional<std::string>& corporationId) const {
    return HasAlertState(corporationId, RegionOverviewItem::AlertState::UnderAttack);
}

bool RegionOverview::HasBuildingShieldAlert(const std::optional<std::string>& corporationId) const {
    return HasAlertState(corporationId, RegionOverviewItem::AlertState::LowShield);
}

} // namespace Com::Brenmoor::Talvane
