#pragma once

#include "base/OrderedMap.h"
#include "base/Shared.h"
#include "model/codex/DailyGoalDefinition.h"
#include "net/messaging/MessageFwd.h"

#include <vector>

namespace Com::Brenmoor::Talvane {

/// The goals and the drops of the daily cycle.
struct DailyMissionDefinitions {
    std::vector<Shared<DailyGoalDefinition>> goalDefinitions;
    /// How many goals earn the major reward.
    int majorRewardRequirement = 0;
    /// The drops of each league, one a day in turn.
    OrderedMap<LeagueClass, std::vector<InventoryItem>> dailyRewards;

    static DailyMissionDefinitions Read(const MessageDictionary& message);
};

} // namespace Com::Brenmoor::Talvane
