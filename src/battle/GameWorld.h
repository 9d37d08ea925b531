#pragma once

#include "base/OrderedMap.h"
#include "battle/BattleReplayController.h"
#include "world/battle/BattleResult.h"

namespace Com::Brenmoor::Talvane::Battles {

class EntityVisual;
class ParticalEffect;
class ProjectileVisual;

/// The battle as the player sees it: a visual for every entity and projectile, kept in step with the battle's clock.
/// Each frame it plays the actions that have come due onto the entities, and moves everything to where it is now.
class GameWorld final : public Component {
public:
    /// The battle time of the last update, for code that has no world at hand.
    static inline float CurrentOffset = 0;
    /// How far the battle time has come from `start` to `end`, from 0 to 1.
    static float Progress(float start, float end);

    /// The flag says that the entity warped in, rather than being there from the start.
    Event<EntityVisual&, bool> OnCreateEntity;
    /// The visual is no longer among `EntityVisuals`.
    Event<EntityVisual&> OnDestroyEntity;

    // Set by the template.
    Ref<BattleReplayController> replayController;
    /// The parent of every shot and explosion.
    Ref<SceneObject> effectContainer;
    std::shared_ptr<const ParticalEffect> warpInEffect;

    void Load(const Shared<BattleReplayData>& data, bool isLive);
    void Unload();
    /// Keeps the result until the battle time has passed its stamp, and then opens its popup.
    void Result(const BattleResult& battleResult) { result = battleResult; }

    /// Throws unless a battle is loaded.
    const std::string& BattleId() const { return replayController->battleReplayData->BattleId(); }
    bool IsLive() const { return replayController->IsLive; }
    bool HasMyFleet() const { return FirstOwnEntity() != nullptr; }
    bool IsLiveAndMyBattle() const { return IsLive() && HasMyFleet(); }
    /// Neutral without a fleet of the player.
    BattleSide MySide() const;

    /// By entity id, in the order of their arrival.
    const OrderedMap<int, Ref<EntityVisual>>& EntityVisuals() const { return entityVisuals; }
    const OrderedMap<int, Ref<ProjectileVisual>>& ProjectileVisuals() const { return projectileVisuals; }
    /// Both are empty for an entity that is not in the battle.
    Ref<EntityVisual> GetEntityVisual(int id) const { return entityVisuals.ValueOr(id); }
    Shared<BattleEntityData> GetEntityData(int id) const;

protected:
    void OnUpdate() override;

private:
    const BattleEntityData* FirstOwnEntity() const;
    void UpdateOffset();
    void UpdateEntities();
    void UpdateProjectiles();
    void ShowResultWhenDue();

    void CreateEntity(const Shared<BattleEntityData>& entity, bool wasWarpIn);
    void Remove(int id);
    void CreateProjectile(const BattleProjectileData& projectile);
    void DestroyProjectile(int id, bool useEffect);

    void DoActionData(const TickActionData& action);
    void Play(const TickShipFireData& shot, float time);
    void Play(const TickCreateProjectileData& action, float) { CreateProjectile(action.Projectile); }
    void Play(const TickDestroyProjectileData& action, float) { DestroyProjectile(action.ProjectileId, true); }
    void Play(const TickCreateEntityData& action, float) { CreateEntity(action.Entity, true); }
    void Play(const TickDestroyEntityData& action, float) { Remove(action.EntityId); }
    void Play(const TickRegenStatsData&, float);
    // Poses are taken from the stream as it arrives.
    void Play(const TickMovementPackData&, float) {}
    void Play(const TickMovementData&, float) {}
    /// Every other action changes one entity, and is skipped when that is gone.
    template <class Action>
    void Play(const Action& action, float time);

    OrderedMap<int, Ref<EntityVisual>> entityVisuals;
    OrderedMap<int, Ref<ProjectileVisual>> projectileVisuals;
    std::optional<BattleResult> result;
};

} // namespace Com::Brenmoor::Talvane::Battles
