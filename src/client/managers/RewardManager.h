#pragma once

#include "base/Event.h"
#include "base/Shared.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Com::Brenmoor::Talvane {

struct PendingReward;

/// Holds the gifts that the server has for the player.
class RewardManager final : public Component {
public:
    /// As of their arrival: those that can be collected, those to come and those expired, each by the earliest end;
    /// then the redeemed ones, newest first. Emptied without an event when the connection is lost.
    static inline std::vector<Shared<PendingReward>> PendingRewards;
    static inline Event<> OnRewardsUpdate;

    /// How many can be collected now.
    static int AvailableRewards();

protected:
    void OnEnable() override;
};

} // namespace Com::Brenmoor::Talvane
