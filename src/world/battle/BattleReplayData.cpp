/*
 * Collects a battle's actions and builds a track of poses for each entity. The start record gives
 * the first poses, AppendActions adds those carried by movements and warp-ins, and
 * GetEntityPosition reads the tracks at a chosen time.
 */
#include "world/battle/BattleReplayData.h"

namespace Com::Brenmoor::Talvane {

BattleReplayData::BattleReplayData(BattleInitData start) : initData(std::move(start)) {
    // The start record has no battle time, so its tick stands in. For a battle joined late that lies far ahead, and
    // the pose holds only until the entity's first movement.
    for (const Shared<BattleEntityData>& entity : initData.entities) {
        // Reads initData, since start has been moved from by now.
        AppendPosition(static_cast<float>(initData.tick), *entity);
    }
}

void BattleReplayData::AppendActions(std::span<const TickActionData> actions) {
    // The span must not point into actionQueue itself, as the insertion may move its storage.
    actionQueue.insert(actionQueue.end(), actions.begin(), actions.end());
    for (const TickActionData& action : actions) {
        // Three kinds of action carry poses: a pack of movements, a single movement and a warp-in.
        // Others are just queued.
        if (const auto* pack = action.As<TickMovementPackData>()) {
            for (const MovementData& movement : pack->Movements) {
                AppendPosition(action.TimeStamp, movement);
            }
        } else if (const auto* item = action.As<TickMovementData>()) {
            AppendPosition(action.TimeStamp, item->Movement);
        } else if (const auto* warpIn = action.As<TickCreateEntityData>()) {
            AppendPosition(action.TimeStamp, *warpIn->Entity);
        }
    }
}

void BattleReplayData::AppendPosition(int entityId, float x, float y, float rotation, float time) {
    // The index operator creates the track at an entity's first pose, after which
    // HasEntityPosition is true.
    positionCache[entityId].Append({x, y, rotation}, time);
}

void BattleReplayData::AppendPosition(float time, const MovementData& movement) {
    AppendPosition(movement.EntityId, movement.x, movement.y, movement.rotation, time);
}

void BattleReplayData::AppendPosition(float time, const BattleEntityData& entity) {
    AppendPosition(entity.Id(), entity.PositionX(), entity.PositionY(), entity.Rotation(), time);
}

BattlePose BattleReplayData::GetEntityPosition(int entityId, float time) const {
    // A lookup with find leaves the cache unchanged, so asking for an unknown entity doesn't make
    // HasEntityPosition true.
    const auto track = positionCache.find(entityId);
    return track != positionCache.end() ? track->second.At(time) : BattlePose{};
}

} // namespace Com::Brenmoor::Talvane
