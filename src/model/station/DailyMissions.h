#pragma once

#include "base/DateTime.h"
#include "base/Shared.h"
#include "model/Inventory.h"
#include "model/codex/DailyGoalType.h"
#include "model/codex/LeagueClass.h"
#include "net/messaging/MessageFwd.h"

namespace Com::Brenmoor::Talvane {

struct DailyGoalDefinition;

/// The station's daily cycle: a drop to collect, a goal to reach, and a major reward earned over many goals.
///
/// Days are counted from 1970-01-01 on the player's own calendar, so a new one begins at local midnight and every
/// time passed in here is a local time.
struct DailyMissions {
    /// The first day on which the next drop can be collected.
    int dropDay = 0;
    int goalDay = 0;
    bool goalActive = true;
    int goalId = 0;
    int goalProgress = 0;
    int majorProgress = 0;
    InventoryItem majorReward{"railgunm1l", 1};

    static DailyMissions Read(const MessageList& list);
    static int DateTimeToEpochDay(DateTime time);

    /// Empty when the codex does not know the goal.
    Shared<DailyGoalDefinition> CurrentGoal() const;
    DailyGoalType DailyMissionType() const;
    int GetGoalRequirement(LeagueClass league) const;
    /// Whether the goal is from an earlier day, so that the server has to be asked for today's.
    bool RequiresReload() const;

    bool CanCollectDrop(DateTime currentTime) const;
    bool CanCollectGoal(DateTime currentTime, LeagueClass league) const;
    bool CanCollectMajor() const;

    InventoryItem GetDropReward(LeagueClass league) const;
    InventoryItem GetGoalReward(LeagueClass league) const;
    const InventoryItem& GetMajorReward() const { return majorReward; }
};

} // namespace Com::Brenmoor::Talvane
