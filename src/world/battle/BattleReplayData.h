#pragma once

#include "world/battle/BattleInitData.h"
#include "world/battle/PoseTrack.h"
#include "world/battle/TickActionData.h"

#include <span>
#include <unordered_map>

namespace Com::Brenmoor::Talvane {

/// One battle as the client holds it, live or replayed: the start record, every action so far, and each entity's
/// poses. Entities never move by themselves; what the player sees is the motion between those poses.
class BattleReplayData {
public:
    explicit BattleReplayData(BattleInitData start);

    const std::string& BattleId() const { return initData._id; }

    /// Adds the actions of one batch and takes the poses that they carry.
    void AppendActions(std::span<const TickActionData> actions);
    void AppendPosition(int entityId, float x, float y, float rotation, float time);
    void AppendPosition(float time, const MovementData& movement);

    bool HasEntityPosition(int entityId) const { return positionCache.contains(entityId); }
    /// The pose at a battle time; all zero for an entity that never had one.
    BattlePose GetEntityPosition(int entityId, float time) const;

    BattleInitData initData;
    /// In order of arrival. It only grows, so an index into it stays good.
    std::vector<TickActionData> actionQueue;

private:
    void AppendPosition(float time, const BattleEntityData& entity);

    std::unordered_map<int, PoseTrack> positionCache;
};

} // namespace Com::Brenmoor::Talvane
