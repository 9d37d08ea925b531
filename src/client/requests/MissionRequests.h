#pragma once

#include "base/TimeSource.h"
#include "client/requests/EmptyRequest.h"

// Missions, achievements, goal events and the rewards they bring.
namespace Com::Brenmoor::Talvane {

using EventContributionRequest = EmptyRequest<Opcode::EventContribution>;
using CollectMissionRequest = EmptyRequest<Opcode::CollectMission>;
using ListEventsRequest = EmptyRequest<Opcode::ListEvents>;
using GetEventScoreRequest = EmptyRequest<Opcode::GetEventScore>;
using ClaimEventRewardRequest = EmptyRequest<Opcode::ClaimEventReward>;

struct ClaimPendingRewardRequest {
    static constexpr Opcode Command = Opcode::ClaimPendingReward;
    std::string rewardId;

    MessageDictionary Create() const { return {{"rewardId", rewardId}}; }
};

struct CollectAchievementRequest {
    static constexpr Opcode Command = Opcode::CollectAchievement;
    std::string achievement_id;

    MessageDictionary Create() const { return {{"achievement_id", achievement_id}}; }
};

/// The daily missions turn over at the player's own midnight, so each of their requests names the time zone.
template <Opcode opcode>
struct DailyMissionsRequest {
    static constexpr Opcode Command = opcode;

    /// Local time minus UTC, in whole minutes.
    static int UtcOffset() {
        return static_cast<int>(TimeSource::Current().LocalOffset(DateTime::UtcNow()).TotalMinutes());
    }

    MessageDictionary Create() const { return {{"utcOffset", UtcOffset()}}; }
};

using DailyMissionsRefreshRequest = DailyMissionsRequest<Opcode::DailyMissionsRefresh>;
using DailyMissionsCollectMajorRequest = DailyMissionsRequest<Opcode::DailyMissionsCollectMajor>;
using DailyMissionsCollectRequest = DailyMissionsRequest<Opcode::DailyMissionsCollect>;
using DailyMissionsCollectDropRequest = DailyMissionsRequest<Opcode::DailyMissionsCollectDrop>;

} // namespace Com::Brenmoor::Talvane
