/*
 * Reads the daily state and answers what can be collected now, by comparing whole day numbers and
 * progress counts. Questions about the goal look goalId up in the codex on each call, and
 * requirements and rewards depend on the league that the caller passes in.
 */
#include "model/station/DailyMissions.h"

#include "model/codex/CodexDefinition.h"
#include "net/messaging/MessageList.h"

namespace Com::Brenmoor::Talvane {

// The message is a list without keys, so the indexes 0 to 6 have to match the sender's order.
DailyMissions DailyMissions::Read(const MessageList& list) {
    return {
        .dropDay = list.Required<int>(0),
        .goalDay = list.Required<int>(1),
        .goalActive = list.Required<bool>(2),
        .goalId = list.Required<int>(3),
        .goalProgress = list.Required<int>(4),
        .majorProgress = list.Required<int>(5),
        .majorReward = list.Required<InventoryItem>(6),
    };
}

// The part of a day is dropped: 18:00 on 1970-01-02 gives 1. No time zone is applied here, so a
// local time gives a local day.
int DailyMissions::DateTimeToEpochDay(DateTime time) {
    return (time - DateTime::UnixEpoch()).Days();
}

Shared<DailyGoalDefinition> DailyMissions::CurrentGoal() const {
    return CodexDefinition::GetDailyGoalDefinition(goalId);
}

DailyGoalType DailyMissions::DailyMissionType() const {
    return CurrentGoal()->type;
}

int DailyMissions::GetGoalRequirement(LeagueClass league) const {
    return CurrentGoal()->GetRequirement(league);
}

// With goalDay 100 this turns true on day 101. A goalDay that lies ahead of today doesn't ask for
// a reload.
bool DailyMissions::RequiresReload() const {
    return goalDay < DateTimeToEpochDay(DateTime::Now());
}

// A drop stays collectable after its day: with dropDay 100, days 100 and 105 both pass.
bool DailyMissions::CanCollectDrop(DateTime currentTime) const {
    return DateTimeToEpochDay(currentTime) >= dropDay;
}

// Unlike the drop, a goal counts on its own day alone: with goalDay 100, day 101 fails however
// high the progress is. The codex is asked last, and only if the goal is active and the day
// matches.
bool DailyMissions::CanCollectGoal(DateTime currentTime, LeagueClass league) const {
    return goalActive && DateTimeToEpochDay(currentTime) == goalDay && goalProgress >= GetGoalRequirement(league);
}

bool DailyMissions::CanCollectMajor() const {
    return majorProgress >= CodexDefinition::MissionMajorRewardRequirement();
}

// The reward is looked up for dropDay, not for the day of collecting.
InventoryItem DailyMissions::GetDropReward(LeagueClass league) const {
    return CodexDefinition::GetDailyDrop(league, dropDay);
}

InventoryItem DailyMissions::GetGoalReward(LeagueClass league) const {
    return CurrentGoal()->GetReward(league);
}

} // namespace Com::Brenmoor::Talvane
