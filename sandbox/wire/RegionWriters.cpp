/*
 * Writes region entities, totems and their changes for the wire. A full entity or totem is a list:
 * component flags, then the core, then the components that are present, each a nested list written
 * by its ToRecord overload. WithComponents assembles that list for both kinds. The ToPush
 * overloads pair an opcode with a keyed dictionary, either around a full record or around the few
 * values that changed. All of them read their argument at the time of the call and keep nothing.
 */
#include "sandbox/wire/RegionWriters.h"

namespace Com::Brenmoor::Talvane::Sandbox {

namespace {

// Makes the times of an invasion plain int entries. Movement times skip this and are passed on as
// stored.
int UnixSeconds(DateTime time) {
    return static_cast<int>(time.ToUnixSeconds());
}

MessageList ToRecord(const RegionEntityCoreComponent& core) {
    return {core.id, core.visualType, core.position.x, core.position.y, core.rotation, core.owner, core.corporationId};
}

// Makes a list of pairs: ships of hull 3 with strength 0.5 and hull 4 with strength 1 give [[3,
// 0.5], [4, 1]].
MessageList ToRecord(const RegionEntityFleetComponent& fleet) {
    return MessageList::From(fleet.ships, [](const ShipLiteInfo& ship) {
        return MessageList{ship.hull, ship.strength};
    });
}

MessageList ToRecord(const RegionEntityMovementComponent& movement) {
    // Binds by declaration order, not by name. A member added to the movement stops this from
    // compiling, but two swapped members of the same type would silently swap their values on the
    // wire.
    const auto& [type, startAt, endAt, from, to] = movement;
    return {type, startAt, endAt, from.x, from.y, to.x, to.y};
}

MessageList ToRecord(const RegionEntityResourceComponent& resource) {
    return {resource.resource, resource.richness, resource.amount};
}

MessageList ToRecord(const RegionEntityBuildingComponent& building) {
    return {building.level, building.modules};
}

MessageList ToRecord(const RegionEntityBattleComponent& battle) {
    return {battle.flags, battle.strength, battle.battleId, battle.protectUntil};
}

MessageList ToRecord(const RegionEntityAnimationComponent& animation) {
    return {animation.animation, animation.targetEntity};
}

MessageList ToRecord(const RegionEntitySalvageComponent& salvage) {
    return {salvage.type, salvage.difficulty};
}

MessageList ToRecord(const RegionEntityShieldComponent& shield) {
    return {shield.strength, shield.strengthMax};
}

MessageList ToRecord(const RegionBountyComponent& bounty) {
    return {bounty.amount};
}

MessageList ToRecord(const RegionTotemCoreComponent& core) {
    return {core.id, core.position.x, core.position.y, core.range};
}

MessageList ToRecord(const RegionTotemBattleComponent& battle) {
    // Wraps the overview in a list of one, so that this component has the same outer shape as the
    // others.
    return {ToMessage(battle.overview)};
}

MessageList ToRecord(const RegionTotemInvasionComponent& invasion) {
    return {UnixSeconds(invasion.startAt), UnixSeconds(invasion.endAt)};
}

MessageList ToRecord(const RegionTotemInfluenceAreaComponent& area) {
    return {area.corporationId, area.name};
}

/// The flags and the core of an entity or a totem, and then those of the components that are present.
template <typename Owner, typename... Components>
MessageList WithComponents(const Owner& owner, const std::optional<Components>&... components) {
    // Flags and core are written unconditionally at index 0 and 1, so the flags can be read before
    // anything that depends on them.
    MessageList record{owner.ComponentFlags(), ToRecord(owner.CoreComponent)};
    // An absent component leaves no gap. With just movement and shield present, the record is
    // flags, core, movement, shield, and the shield sits at index 3. The fold below runs from left
    // to right, so the argument order is the wire order.
    const auto addIfPresent = [&record](const auto& component) {
        if (component) {
            // The overload is chosen by component type. Ordinary name lookup sees those declared
            // above this template, so add a new one there.
            record.Add(ToRecord(*component));
        }
    };
    (addIfPresent(components), ...);
    return record;
}

MessageDictionary ToRecord(const BattleFleetInfo& fleet) {
    return {{"s", fleet.side}, {"o", fleet.owner}, {"c", fleet.corporation}, {"t", fleet.strength}};
}

} // namespace

// Swapping two arguments still compiles, but changes the layout of entities that have both
// components. A new component needs a place here as well as in the flags.
MessageList ToMessage(const RegionEntity& entity) {
    return WithComponents(entity, entity.FleetComponent, entity.MovementComponent, entity.ResourceComponent,
                          entity.BuildingComponent, entity.BattleComponent, entity.AnimationComponent,
                          entity.SalvageComponent, entity.ShieldComponent, entity.BountyComponent);
}

MessageList ToMessage(const RegionTotem& totem) {
    return WithComponents(totem, totem.BattleComponent, totem.InvasionComponent, totem.InfluenceAreaComponent);
}

// The lambda around ToRecord is needed because an overloaded name can't be passed as a template
// argument by itself.
MessageDictionary ToMessage(const BattleOverview& overview) {
    return {
        {"i", overview._id},
        {"t", overview.type},
        {"aci", overview.attackingCorpId},
        {"dci", overview.defendingCorpId},
        {"f", MessageList::From(overview.fleets, [](const BattleFleetInfo& fleet) { return ToRecord(fleet); })},
        {"ao", overview.attackerOpen},
        {"do", overview.defenderOpen},
        {"aida", overview.attackerCalledForAid},
        {"aidd", overview.defenderCalledForAid},
    };
}

// No payload object is built: the type lends its opcode, and the entity is written straight from
// the record. Later changes to the entity need pushes of their own.
ServerPush ToPush(const RegionEntity& entity, AddEntityReason reason) {
    return {AddEntityPayload::OpCode, {{"d", ToMessage(entity)}, {"r", reason}}};
}

ServerPush ToPush(const RegionTotem& totem) {
    return {AddTotemPayload::OpCode, {{"d", ToMessage(totem)}}};
}

ServerPush ToPush(const RemoveTotemPayload& payload) {
    return {payload.OpCode, {{"i", payload.totemId}}};
}

// Sends the overview anew as a whole, not the difference from the last one.
ServerPush ToPush(const TotemBattleUpdatePayload& payload) {
    return {payload.OpCode, {{"i", payload.totemId}, {"o", ToMessage(payload.overview)}}};
}

ServerPush ToPush(const RemoveEntityPayload& payload) {
    return {payload.OpCode, {{"i", payload.entityId}, {"r", payload.reason}}};
}

ServerPush ToPush(const MoveEntityPayload& payload) {
    // The same values as in the movement component, but flattened under keys instead of ordered by
    // position. A move from (1, 2) to (5, 6) gives sx 1, sy 2, ex 5 and ey 6.
    const auto& [type, startAt, endAt, from, to] = payload.movement;
    MessageDictionary message{
        {"i", payload.entityId}, {"t", type},    {"sa", startAt}, {"ea", endAt},
        {"sx", from.x},          {"sy", from.y}, {"ex", to.x},    {"ey", to.y},
    };
    return {payload.OpCode, std::move(message)};
}

ServerPush ToPush(const UpdateResourcesPayload& payload) {
    return {payload.OpCode, {{"i", payload.entityId}, {"a", payload.amount}}};
}

// Leaves out the battle flags, which travel in the battle component of a full entity.
ServerPush ToPush(const UpdateBattlePayload& payload) {
    return {payload.OpCode,
            {{"i", payload.entityId}, {"s", payload.strength}, {"b", payload.battleId}, {"p", payload.protectUntil}}};
}

ServerPush ToPush(const SetAnimationPayload& payload) {
    return {payload.OpCode, {{"i", payload.entityId}, {"a", payload.animation}, {"t", payload.targetId}}};
}

ServerPush ToPush(const RemoveComponentPayload& payload) {
    return {payload.OpCode, {{"i", payload.entityId}, {"c", payload.component}}};
}

ServerPush ToPush(const UpdateShieldPayload& payload) {
    return {payload.OpCode, {{"i", payload.entityId}, {"s", payload.strength}, {"m", payload.strengthMax}}};
}

ServerPush ToPush(const ChangeCorporationPayload& payload) {
    return {payload.OpCode, {{"i", payload.entityId}, {"c", payload.corporationId}}};
}

ServerPush ToPush(const UpdateBountyPayload& payload) {
    return {payload.OpCode, {{"i", payload.entityId}, {"a", payload.amount}}};
}

// Carries the same two values as the building component of a full entity, with the modules as a
// list of their own.
ServerPush ToPush(const BuildingUpdatePayload& payload) {
    return {payload.OpCode, {{"i", payload.entityId}, {"l", payload.level}, {"m", payload.modules}}};
}

} // namespace Com::Brenmoor::Talvane::Sandbox
