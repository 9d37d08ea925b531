/*
 * Owns the visuals of a battle and drives them from the clock. Loading clears the last battle,
 * starts the clock and builds what the first snapshot holds. After that each frame advances the
 * time, plays the due actions, places entities and projectiles at the new time, and opens the
 * result once its moment has passed. Entities and projectiles are kept by id, and a new record
 * with a known id replaces the old visual. Leaving a battle goes through Unload, which also
 * empties the container of effects.
 */
#include "battle/GameWorld.h"

#include "base/Format.h"
#include "battle/effects/WeaponEffectManager.h"
#include "client/ClientManager.h"
#include "runtime/AchievementManager.h"
#include "ui/render/ShipResources.h"
#include "ui/windows/GameWindowController.h"
#include "views/entities/EntityVisual.h"

namespace Com::Brenmoor::Talvane::Battles {
namespace {

/// How far ahead a ship looks along its path, to thrust and bank for what is coming.
constexpr float LookAheadSeconds = 0.7F;
constexpr float WarpInSeconds = 2;

/// A pose from the stream, held to numbers that the camera and the renderers can work with.
Vector3 Bounded(const BattlePose& pose) {
    constexpr float Limit = 100'000;
    // NaN compares false with any limit, so it is turned into 0 before the clamp. A value of
    // 250,000 becomes 100,000.
    const auto bounded = [](float value) { return std::isnan(value) ? 0 : Clamp(value, -Limit, Limit); };
    return {bounded(pose.x), bounded(pose.y), bounded(pose.rotation)};
}

// Places the visual and also writes the pose into the entity's data, so that code reading the data
// sees the ship where it is drawn. The pose further ahead is passed on beside the present one for
// SetMovement to compare.
void Follow(EntityVisual& visual, const BattleReplayController& clock, int id) {
    const Vector3 pose = Bounded(clock.GetEntityPosition(id));
    visual.Move(Vector2(pose), pose.z);
    BattleEntityCoreComponent& core = visual.Entity->CoreComponent;
    core.x = pose.x;
    core.y = pose.y;
    core.rotation = pose.z;
    visual.SetMovement(pose, Bounded(clock.GetEntityPosition(id, LookAheadSeconds)));
}

} // namespace

float GameWorld::Progress(float start, float end) {
    constexpr float Instant = 0.001F;
    // From 10 to 14, a battle time of 11 gives 1 - 3/4 = 0.25. Spans shorter than a millisecond,
    // and those that end before they start, count as finished, which also avoids a division by
    // zero.
    return end - start < Instant ? 1 : 1 - Clamp01((end - CurrentOffset) / (end - start));
}

void GameWorld::Load(const Shared<BattleReplayData>& data, bool isLive) {
    Unload();
    replayController->Load(data, isLive);
    // Refreshes the static time before any visual is built, as it still holds that of the previous
    // battle.
    UpdateOffset();
    for (const Shared<BattleEntityData>& entity : data->initData.entities) {
        CreateEntity(entity, false);
    }
    for (const BattleProjectileData& projectile : data->initData.projectiles) {
        CreateProjectile(projectile);
    }
    // Has to follow the creation of the entities, because the player's fleet is looked up among
    // their visuals.
    if (IsLiveAndMyBattle() && data->initData.battleType == BattleType::Building) {
        AchievementManager::UnlockOutpostAssaultAchievement();
    }
}

// Clears everything at once and does not raise OnDestroyEntity, unlike Remove. A result still
// waiting for its time is dropped without a popup.
void GameWorld::Unload() {
    result.reset();
    replayController->Unload();
    for (const auto& [id, visual] : entityVisuals) {
        visual->Object().Destroy();
    }
    entityVisuals.Clear();
    for (const int id : projectileVisuals.Keys()) {
        DestroyProjectile(id, false);
    }
    for (const auto& effect : effectContainer->Children()) {
        effect->Destroy();
    }
    WeaponEffectManager::ClearEffectCache();
}

BattleSide GameWorld::MySide() const {
    const BattleEntityData* own = FirstOwnEntity();
    return own ? own->Side() : BattleSide::Neutral;
}

Shared<BattleEntityData> GameWorld::GetEntityData(int id) const {
    const Ref<EntityVisual> visual = GetEntityVisual(id);
    return visual ? visual->Entity : Shared<BattleEntityData>();
}

// Finds the player's earliest entity still present, or null when no one is logged in. Entities
// without a ship component are passed over. The pointer is into data held by the visual, so it
// should not be kept beyond the moment.
const BattleEntityData* GameWorld::FirstOwnEntity() const {
    const std::optional<std::string> player = ClientManager::Username();
    if (!player) {
        return nullptr;
    }
    for (const auto& [id, visual] : entityVisuals) {
        const BattleEntityData& entity = *visual->Entity;
        if (entity.ShipComponent && entity.ShipComponent->Owner == player) {
            return &entity;
        }
    }
    return nullptr;
}

void GameWorld::OnUpdate() {
    if (!replayController->IsLoaded()) {
        return;
    }
    UpdateOffset();
    // All due actions are played before anything is moved, so an entity created in this frame is
    // placed in it too, and one removed is not touched again. After a slow frame several may come
    // due together.
    while (const TickActionData* action = replayController->DequeueAction()) {
        DoActionData(*action);
    }
    UpdateEntities();
    UpdateProjectiles();
    ShowResultWhenDue();
}

void GameWorld::UpdateOffset() {
    replayController->UpdateOffset();
    CurrentOffset = replayController->CurrentOffset;
}

void GameWorld::UpdateEntities() {
    // Only those who fight are fooled by stealth.
    const BattleEntityData* fighter = IsLive() ? FirstOwnEntity() : nullptr;
    for (const auto& [id, visual] : entityVisuals) {
        // An entity with no pose in the stream keeps the one it was created with.
        if (replayController->HasEntityPosition(id)) {
            Follow(*visual, *replayController, id);
        }
        visual->UpdateTick();
        const BattleEntityCoreComponent& core = visual->Entity->CoreComponent;
        const bool isHidden = fighter && core.Side != fighter->Side() && core.HasStatusEffects(StatusEffect::Stealth);
        visual->Object().SetActive(!isHidden);
    }
}

void GameWorld::UpdateProjectiles() {
    // Ids are gathered first because destroying a projectile removes it from the map being walked.
    std::vector<int> expired;
    for (const auto& [id, visual] : projectileVisuals) {
        visual->UpdatePosition();
        if (visual->Projectile.DestroyTimeStamp <= CurrentOffset) {
            expired.push_back(id);
        }
    }
    for (const int id : expired) {
        DestroyProjectile(id, false);
    }
}

void GameWorld::ShowResultWhenDue() {
    if (result && result->timeStamp < CurrentOffset) {
        // The exchange empties the stored result, so the popup opens once and not in every later
        // frame.
        GameWindowController::OpenBattleResultPopup(*std::exchange(result, std::nullopt));
    }
}

void GameWorld::CreateEntity(const Shared<BattleEntityData>& entity, bool wasWarpIn) {
    // The newer record of an id is the one that later actions mean.
    Remove(entity->Id());
    const BattleEntityCoreComponent& core = entity->CoreComponent;
    const Ref<EntityVisual> visual = ShipResources::LoadEntityVisual<EntityVisual>(core.Asset, &Object());
    // An entity without a visual is left out altogether, and later actions for its id find nothing
    // and are skipped.
    if (!visual) {
        return;
    }
    visual->Object().SetName(Format("{0}_{1}", core.Id, EnumName(core.Asset)));
    visual->Entity = entity;
    visual->World = this;
    entityVisuals.Add(core.Id, visual);
    const Vector3 pose = Bounded({core.x, core.y, core.rotation});
    visual->Move(Vector2(pose), pose.z);

    // Raised after the visual is registered, named and placed, so listeners can look it up by id
    // and read its position.
    OnCreateEntity(*visual, wasWarpIn);
    if (wasWarpIn && warpInEffect) {
        warpInEffect->Effect(effectContainer.Get(), visual->Object().Position(), WarpInSeconds);
    }
}

void GameWorld::Remove(int id) {
    if (const Ref<EntityVisual> visual = GetEntityVisual(id)) {
        // Taken out of the map before listeners are told, but destroyed only after, so they can
        // still use the visual they are given.
        entityVisuals.Remove(id);
        OnDestroyEntity(*visual);
        visual->Object().Destroy();
    }
}

void GameWorld::CreateProjectile(const BattleProjectileData& projectile) {
    DestroyProjectile(projectile.Id, false);
    // Under the container, since a projectile leaves its flashes beside itself and they too must go with the battle.
    if (const Ref<ProjectileVisual> visual = WeaponEffectManager::GetProjectile(*effectContainer, projectile)) {
        projectileVisuals.Add(projectile.Id, visual);
    }
}

// The hit is shown only when an action of the stream ends the projectile. Expiry, replacement and
// unloading remove it quietly.
void GameWorld::DestroyProjectile(int id, bool useEffect) {
    if (const Ref<ProjectileVisual> visual = projectileVisuals.ValueOr(id)) {
        if (useEffect) {
            visual->Hit();
        }
        visual->Object().Destroy();
    }
    projectileVisuals.Remove(id);
}

} // namespace Com::Brenmoor::Talvane::Battles
