#pragma once

#include "base/DateTime.h"
#include "base/EnumNames.h"
#include "model/Inventory.h"
#include "net/messaging/MessageFwd.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Com::Brenmoor::Talvane {

NAMED_ENUM(GoalEventType, std::uint8_t, BattleScore = 0, XenoInvasion = 1, OrganicInvasion = 2, DestroyRedSun = 4,
           OreCollection = 5, PvPBattles = 6, RavenRailguns = 7);
NAMED_ENUM(GoalEventParticipant, std::uint8_t, Solo, Corporation, Global);

/// One tier of an event's rewards.
struct GoalEventReward {
    /// The score to reach for a score reward; the last rank that earns a rank reward.
    int score = 0;
    Inventory reward;

    static GoalEventReward Read(const MessageDictionary& message);
};

/// A timed race for points. It runs from `startAt` to `endAt`, and its store then stays open until `closeAt`.
struct GoalEvent {
    std::string _id;
    GoalEventParticipant participant{};
    GoalEventType type{};
    DateTime startAt;
    DateTime endAt;
    DateTime closeAt;
    std::vector<GoalEventReward> scoreRewards;
    std::vector<GoalEventReward> rankRewards;

    static GoalEvent Read(const MessageDictionary& message);

    bool IsRunning() const;
    bool IsStoreOpen() const;

    /// Translation tags.
    std::string Title() const;
    std::string Brief() const;
    std::string Description() const;

    /// The last tier whose score was reached, or null.
    const GoalEventReward* GetScoreReward(int score) const;
    /// The first tier that covers the rank, or null.
    const GoalEventReward* GetRankReward(int rank) const;

    std::string ToString() const;
};

} // namespace Com::Brenmoor::Talvane
