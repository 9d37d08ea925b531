/*
 * Replaces the reward list whenever a message brings one, sorted by standing and then by time, and
 * raises OnRewardsUpdate. StandingOf decides the standing for both the sort and AvailableRewards,
 * so the two share the same rules.
 */
#include "client/managers/RewardManager.h"

#include "base/DateTime.h"
#include "base/Ranges.h"
#include "client/ClientManager.h"
#include "model/Clock.h"
#include "model/economy/PendingReward.h"

#include <algorithm>

namespace Com::Brenmoor::Talvane {

namespace {

/// In the order they are listed.
enum class Standing { Available, ToCome, Expired, Redeemed };

// Redeemed wins over the dates. Both bounds are inclusive: a reward from 10:00 to 12:00 is
// available at exactly 10:00 and at exactly 12:00.
Standing StandingOf(const PendingReward& reward, DateTime now) {
    if (reward.isRedeemed) {
        return Standing::Redeemed;
    }
    if (reward.endAt < now) {
        return Standing::Expired;
    }
    return reward.startAt > now ? Standing::ToCome : Standing::Available;
}

void HandleData(Opcode, const MessageDictionary& message, const OptionalError& error) {
    if (error || !message.ContainsKeyNotNull("pendingRewards")) {
        return;
    }
    auto rewards = message.Required<std::vector<Shared<PendingReward>>>("pendingRewards");
    // One instant is captured for the whole sort; reading the clock for each comparison could
    // change a standing midway and break the ordering.
    std::ranges::stable_sort(rewards, {}, [now = Clock::UtcNow()](const Shared<PendingReward>& reward) {
        return std::pair(StandingOf(*reward, now),
                         reward->isRedeemed ? -reward->startAt.Ticks() : reward->endAt.Ticks());
    });
    RewardManager::PendingRewards = std::move(rewards);
    RewardManager::OnRewardsUpdate();
}

} // namespace

int RewardManager::AvailableRewards() {
    // Counted against the present clock, since rewards may have opened or expired after the list
    // was sorted.
    return CountIf(PendingRewards, [now = Clock::UtcNow()](const Shared<PendingReward>& reward) {
        return StandingOf(*reward, now) == Standing::Available;
    });
}

void RewardManager::OnEnable() {
    WhileEnabled(ClientManager::HandleData, &HandleData);
    WhileEnabled(ClientManager::HandleDisconnect, [] { PendingRewards.clear(); });
}

} // namespace Com::Brenmoor::Talvane
