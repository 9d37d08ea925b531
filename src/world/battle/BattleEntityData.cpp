/*
 * Decodes a battle entity from a set of flags and the components they announce, then answers
 * whether it can be targeted and whether its abilities can fire. The ability tests share
 * GetAbilityData, which turns a bad index into null and so into a false answer. AbilityCanFire
 * joins the tests on time and energy, and its longer form adds the target and the distance.
 */
#include "world/battle/BattleEntityData.h"

#include "base/Vectors.h"
#include "world/battle/ByteBufferExtensions.h"

#include <utility>

namespace Com::Brenmoor::Talvane {

namespace {

// An absent component takes no bytes from the buffer, so the flag must be tested before decoding.
template <typename Component>
std::optional<Component> DecodeIf(bool present, ByteBuffer& buffer) {
    return present ? std::optional(Component::DecodeVersion1(buffer)) : std::nullopt;
}

} // namespace

BattleEntityData BattleEntityData::DecodeVersion1(ByteBuffer& buffer, BattleProtocol protocol) {
    using enum BattleEntityComponentType;
    const BattleEntityComponentType flags{buffer.ReadUShort()};
    // The order here is the wire order and differs from that of the flag bits: Subsystem is bit 2
    // but is read last. Sorting these lines by flag would misread the stream.
    return {
        .CoreComponent = BattleEntityCoreComponent::DecodeVersion1(buffer, protocol),
        .ShipComponent = DecodeIf<BattleEntityShipComponent>(HasFlag(flags, Ship), buffer),
        .AbilityComponent = DecodeIf<BattleEntityAbilityComponent>(HasFlag(flags, Ability), buffer),
        .AuraComponent = DecodeIf<BattleEntityAuraComponent>(HasFlag(flags, Aura), buffer),
        .RangesComponent = DecodeIf<BattleEntityRangesComponent>(HasFlag(flags, Ranges), buffer),
        .AbilitesComponent = DecodeIf<BattleEntityAbilitiesComponent>(HasFlag(flags, Abilites), buffer),
        .ActionsComponent = DecodeIf<BattleEntityActionsComponent>(HasFlag(flags, Actions), buffer),
        .SubsystemComponent = DecodeIf<BattleEntitySubsystemComponent>(HasFlag(flags, Subsystem), buffer),
    };
}

bool BattleEntityData::IsSimulated() const {
    // An entity without a hull maximum stays simulated even when destroyed. With a MaxHull of 300,
    // a destroyed one counts until Hull reaches 0.
    return !IsDestroyed() || CoreComponent.MaxHull == 0 || CoreComponent.Hull > 0;
}

bool BattleEntityData::IsTargetable() const {
    // The health test leaves out shield-only and intangible entities, and repair drones are
    // excluded by their look.
    return !IsDestroyed() && CoreComponent.MaxHealth > 0 &&
           CoreComponent.Asset != BattleEntityVisualAssetType::RepairDrone;
}

bool BattleEntityData::IsValidAttackTarget() const {
    return IsTargetable() && !CoreComponent.HasStatusEffects(StatusEffect::Stealth);
}

const ShipAbilityData* BattleEntityData::GetAbilityData(int abilityIndex) const {
    // The list must be known to exist before its size is read. The size is signed here, so it
    // compares properly with an int; with 3 abilities, 0 to 2 are valid.
    if (!AbilitesComponent || abilityIndex < 0 || abilityIndex >= std::ssize(AbilitesComponent->Abilities)) {
        return nullptr;
    }
    return &AbilitesComponent->Abilities[static_cast<std::size_t>(abilityIndex)];
}

ShipAbilityData* BattleEntityData::GetAbilityData(int abilityIndex) {
    // The cast only removes the const that as_const added, since this overload runs on an entity
    // that isn't const.
    return const_cast<ShipAbilityData*>(std::as_const(*this).GetAbilityData(abilityIndex));
}

bool BattleEntityData::IsChargingAbility(float timeStamp) const {
    // The start of the charge isn't looked at. At exactly the end time the charge is over.
    return AbilityComponent && timeStamp < AbilityComponent->ChargeEndTimeStamp;
}

bool BattleEntityData::AbilityInRange(int abilityIndex, float targetX, float targetY) const {
    const ShipAbilityData* ability = GetAbilityData(abilityIndex);
    // Distance is measured between the two centre positions, and a target exactly at Range is
    // still in range.
    return ability && glm::distance(Vector2(PositionX(), PositionY()), Vector2(targetX, targetY)) <= ability->Range;
}

bool BattleEntityData::AbilityRecharged(int abilityIndex, float timeStamp) const {
    const ShipAbilityData* ability = GetAbilityData(abilityIndex);
    // Strictly later: at exactly RechargedAt the ability isn't ready yet.
    return ability && ability->RechargedAt < timeStamp;
}

bool BattleEntityData::AbilityEnergyCharged(int abilityIndex) const {
    const ShipAbilityData* ability = GetAbilityData(abilityIndex);
    return ability && CoreComponent.Energy >= ability->EnergyCost;
}

bool BattleEntityData::AbilityValidTarget(int abilityIndex, const BattleEntityData& target) const {
    const ShipAbilityData* ability = GetAbilityData(abilityIndex);
    if (!ability || !target.IsValidAttackTarget()) {
        return false;
    }
    switch (ability->TargetType) {
    case HardpointTargetType::Self:
        return target.Id() == Id();
    case HardpointTargetType::Ally:
        return target.Side() == Side();
    case HardpointTargetType::Enemy:
        return target.Side() != Side();
    }
    // Reached when the type is none of the cases above, which an unchecked byte from the stream
    // can cause.
    return false;
}

bool BattleEntityData::AbilityCanFire(int abilityIndex, float timeStamp) const {
    // The charge test covers the whole entity, so charging one ability holds back all the others.
    return !IsChargingAbility(timeStamp) && AbilityRecharged(abilityIndex, timeStamp) &&
           AbilityEnergyCharged(abilityIndex);
}

bool BattleEntityData::AbilityCanFire(int abilityIndex, float timeStamp, const BattleEntityData& target) const {
    return AbilityCanFire(abilityIndex, timeStamp) && AbilityValidTarget(abilityIndex, target) &&
           AbilityInRange(abilityIndex, target.PositionX(), target.PositionY());
}

} // namespace Com::Brenmoor::Talvane
