/*
 * Reads a daily goal from a list whose fields are known by position: id, type, rewards and
 * requirements. The last two are both kept by league, and the getters look them up there.
 */
#include "model/codex/DailyGoalDefinition.h"

#include "model/PairList.h"
#include "net/messaging/MessageDictionary.h"

namespace Com::Brenmoor::Talvane {

namespace {

/// The rewards travel as a flat list: league, item id, amount, and so on.
OrderedMap<LeagueClass, InventoryItem> ReadRewards(const MessageList& list) {
    OrderedMap<LeagueClass, InventoryItem> rewards;
    // Each reward takes three places, so a list of six gives two rewards, from places 0 to 2 and 3
    // to 5.
    for (int index = 0; index < list.Count(); index += 3) {
        rewards.Add(list.Required<LeagueClass>(index),
                    InventoryItem{list.Required<std::string>(index + 1), list.Required<int>(index + 2)});
    }
    return rewards;
}

} // namespace

DailyGoalDefinition DailyGoalDefinition::Read(const MessageList& list) {
    return {
        ._id = list.Required<int>(0),
        .type = list.Required<DailyGoalType>(1),
        .rewards = ReadRewards(list.Item(2).AsList()),
        .requirements = ReadPairs<LeagueClass, int>(list.Item(3).AsList()),
    };
}

InventoryItem DailyGoalDefinition::GetReward(LeagueClass league) const {
    return rewards.At(league);
}

int DailyGoalDefinition::GetRequirement(LeagueClass league) const {
    return requirements.At(league);
}

} // namespace Com::Brenmoor::Talvane
