/*
 * Applies the server's payloads to the stored entities and totems and tells the subscribers about
 * each change. Every entity update takes the same path: an Apply overload calls Update, which
 * looks the entity up, lets the matching Change overload alter it and raises OnUpdateEntity.
 * Events come after the change, so handlers see the new state, and an exception on the way means
 * that no event is raised.
 */
#include "views/region/RegionWorld.h"

#include "views/region/RegionClient.h"

namespace Com::Brenmoor::Talvane::Regions {
namespace {

// What each update does to its entity. `value` throws, before anything has changed, for a component that is missing.

void Change(RegionEntity& entity, const MoveEntityPayload& payload) {
    // Plain assignment adds the component if the entity had none, as for animations and bounties
    // below; the updates that use `value` need it to be there already.
    entity.MovementComponent = payload.movement;
}

void Change(RegionEntity& entity, const UpdateResourcesPayload& payload) {
    entity.ResourceComponent.value().amount = payload.amount;
}

void Change(RegionEntity& entity, const UpdateBattlePayload& payload) {
    RegionEntityBattleComponent& battle = entity.BattleComponent.value();
    battle.battleId = payload.battleId;
    battle.strength = payload.strength;
    battle.protectUntil = payload.protectUntil;
}

void Change(RegionEntity& entity, const SetAnimationPayload& payload) {
    entity.AnimationComponent = {payload.animation, payload.targetId};
}

void Change(RegionEntity& entity, const RemoveComponentPayload& payload) {
    // The position has to be worked out while the movement component is still there, so this comes
    // before the removal.
    if (payload.component == RegionEntityComponentType::Movement) {
        // Or it would jump back to where it last rested.
        entity.SetPosition(entity.InterpolatedPosition(RegionClient::ServerClock));
    }
    entity.Remove(payload.component);
}

void Change(RegionEntity& entity, const UpdateShieldPayload& payload) {
    entity.ShieldComponent.value() = {payload.strength, payload.strengthMax};
}

void Change(RegionEntity& entity, const ChangeCorporationPayload& payload) {
    entity.CoreComponent.corporationId = payload.corporationId;
}

void Change(RegionEntity& entity, const UpdateBountyPayload& payload) {
    entity.BountyComponent = {payload.amount};
}

void Change(RegionEntity& entity, const BuildingUpdatePayload& payload) {
    entity.BuildingComponent.value().level = payload.level;
}

} // namespace

Shared<RegionEntity> RegionWorld::FindByOwner(const std::optional<std::string>& owner) const {
    for (const Shared<RegionEntity>& entity : AllEntities()) {
        if (entity->CoreComponent.owner == owner) {
            return entity;
        }
    }
    return {};
}

void RegionWorld::Add(const AddTotemPayload& payload) {
    totems.Add(payload.totem->Id(), payload.totem);
    OnAddTotem(payload.totem);
}

void RegionWorld::Remove(const RemoveTotemPayload& payload) {
    totems.Remove(payload.totemId);
    OnRemoveTotem(payload.totemId);
}

void RegionWorld::Apply(const TotemBattleUpdatePayload& payload) {
    // Two things can throw here, an unknown totem and a totem without a battle; both do so before
    // the overview is replaced.
    totems.At(payload.totemId)->BattleComponent.value().overview = payload.overview;
    OnUpdateTotem(payload.totemId);
}

void RegionWorld::Add(const AddEntityPayload& payload) {
    entities.Add(payload.entity->Id(), payload.entity);
    OnAddEntity(payload.entity, payload.reason);
}

void RegionWorld::Remove(const RemoveEntityPayload& payload) {
    // The entity is gone from the store by the time handlers run, so they get its id and cannot
    // look it up there.
    entities.Remove(payload.entityId);
    OnRemoveEntity(payload.entityId, payload.reason);
}

template <class Payload>
void RegionWorld::Update(const Payload& payload) {
    // The payload's type picks the Change overload at compile time. Those overloads sit in the
    // unnamed namespace and have to be declared above this template to be found.
    const Shared<RegionEntity> entity = entities.At(payload.entityId);
    Change(*entity, payload);
    OnUpdateEntity(entity);
}

void RegionWorld::Apply(const MoveEntityPayload& payload) {
    Update(payload);
}

void RegionWorld::Apply(const UpdateResourcesPayload& payload) {
    Update(payload);
}

void RegionWorld::Apply(const UpdateBattlePayload& payload) {
    Update(payload);
}

void RegionWorld::Apply(const SetAnimationPayload& payload) {
    Update(payload);
}

void RegionWorld::Apply(const RemoveComponentPayload& payload) {
    Update(payload);
}

void RegionWorld::Apply(const UpdateShieldPayload& payload) {
    Update(payload);
}

void RegionWorld::Apply(const ChangeCorporationPayload& payload) {
    Update(payload);
}

void RegionWorld::Apply(const UpdateBountyPayload& payload) {
    Update(payload);
}

void RegionWorld::Apply(const BuildingUpdatePayload& payload) {
    Update(payload);
}

void RegionWorld::Unload() {
    // Both maps are emptied before the single event; no removal is raised for each entity or
    // totem, so subscribers have to drop everything on OnUnloadAll.
    totems.Clear();
    entities.Clear();
    OnUnloadAll();
}

} // namespace Com::Brenmoor::Talvane::Regions
