/*
 * Keeps battle time and releases queued actions as it passes their stamps. A live battle derives
 * its time from the server's clock less a delay that grows with ping, while a replay adds up frame
 * time multiplied by the viewer's speed. Load must come before the time is advanced, since both
 * ways read the battle's data.
 */
#include "battle/BattleReplayController.h"

#include "client/SecondaryClient.h"
#include "client/StaticClients.h"
#include "engine/scene/Time.h"

namespace Com::Brenmoor::Talvane::Battles {
namespace {

/// The server stamps its actions this far ahead of its own clock, so a replay has nothing to show before then.
constexpr float StampLead = 1;
// Lets a replay run on for a moment after its last action before it stops.
constexpr float ReplayRunOut = 0.5F;

float DelayMilliseconds(float averagePing) {
    constexpr float PingFactor = 1.6F;
    constexpr float TickAllowance = 110;
    // A ping of 100 gives 160 + 110 = 270. The result stays between 160 and 910, whatever the
    // ping.
    return Clamp(averagePing * PingFactor, 50, 800) + TickAllowance;
}

} // namespace

void BattleReplayController::Load(Shared<BattleReplayData> data, bool isLive) {
    battleReplayData = std::move(data);
    replayActionIndex = 0;
    interpolation = 0;
    timeScale = 1;
    IsLive = isLive;
    // Live, zero is the floor from which FollowServer can only move up.
    CurrentOffset = isLive ? 0 : StampLead;
}

void BattleReplayController::SetTimeScale(int scale) {
    if (!IsLive) {
        timeScale = std::clamp(scale, 0, MaxTimeScale);
    }
}

void BattleReplayController::UpdateOffset() {
    if (!IsLive) {
        AdvanceReplay(Time::UnscaledDelta());
    } else if (const Ref<SecondaryClient> connection = StaticClients::Battle) {
        FollowServer(connection->Client()->ServerTime(), connection->AvgPing());
    }
}

void BattleReplayController::FollowServer(DateTime serverTime, float averagePing) {
    interpolation = DelayMilliseconds(averagePing);
    const auto elapsed = static_cast<float>((serverTime - BattleStartTime()).TotalSeconds());
    // Ten seconds in, with a delay of 270 ms, the time is 10 - 0.27 + 1 = 10.73. If the ping then
    // jumps, the max holds the time until the server catches up.
    CurrentOffset = std::max(CurrentOffset, elapsed - interpolation / 1000 + StampLead);
}

void BattleReplayController::AdvanceReplay(float realSeconds) {
    const std::vector<TickActionData>& actions = battleReplayData->actionQueue;
    if (actions.empty()) {
        timeScale = 0;
        return;
    }
    CurrentOffset += realSeconds * static_cast<float>(timeScale);
    const float end = actions.back().TimeStamp + ReplayRunOut;
    if (CurrentOffset > end) {
        CurrentOffset = end;
        timeScale = 0;
    }
}

const TickActionData* BattleReplayController::DequeueAction() {
    if (!IsLoaded() || replayActionIndex >= battleReplayData->actionQueue.size()) {
        return nullptr;
    }
    const TickActionData& next = battleReplayData->actionQueue[replayActionIndex];
    // Only the head of the queue is tested, so an action that is not due also holds back those
    // behind it.
    if (next.TimeStamp > CurrentOffset) {
        return nullptr;
    }
    ++replayActionIndex;
    // Points into the queue itself, so use it before the queue changes or the battle is unloaded.
    return &next;
}

} // namespace Com::Brenmoor::Talvane::Battles
