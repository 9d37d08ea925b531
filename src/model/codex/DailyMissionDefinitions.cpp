/*
 * Reads the goals, the count for the major reward and the daily drops from one message; the drops
 * arrive as pairs of a league and its list.
 */
#include "model/codex/DailyMissionDefinitions.h"

#include "model/PairList.h"
#include "net/messaging/MessageDictionary.h"

namespace Com::Brenmoor::Talvane {

DailyMissionDefinitions DailyMissionDefinitions::Read(const MessageDictionary& message) {
    return {
        .goalDefinitions = message.Required<std::vector<Shared<DailyGoalDefinition>>>("dgd"),
        .majorRewardRequirement = message.Required<int>("mrr"),
        .dailyRewards = ReadPairs<LeagueClass, std::vector<InventoryItem>>(message.Item("drl").AsList()),
    };
}

} // namespace Com::Brenmoor::Talvane
