#pragma once

#include "base/OrderedMap.h"
#include "model/Inventory.h"
#include "model/codex/DailyGoalType.h"
#include "model/codex/LeagueClass.h"
#include "net/messaging/MessageFwd.h"

namespace Com::Brenmoor::Talvane {

/// A daily goal. Its target and its reward grow with the player's league.
struct DailyGoalDefinition {
    int _id = 0;
    DailyGoalType type{};
    OrderedMap<LeagueClass, InventoryItem> rewards;
    OrderedMap<LeagueClass, int> requirements;

    static DailyGoalDefinition Read(const MessageList& list);

    /// Both throw for a league that the goal does not list.
    InventoryItem GetReward(LeagueClass league) const;
    int GetRequirement(LeagueClass league) const;
};

} // namespace Com::Brenmoor::Talvane
