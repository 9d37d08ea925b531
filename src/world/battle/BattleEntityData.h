#pragma once

#include "world/battle/BattleEntityComponents.h"
#include "world/battle/BattleEntityCoreComponent.h"

namespace Com::Brenmoor::Talvane {

enum class BattleEntityComponentType : std::uint16_t {
    None = 0,
    Ship = 1,
    Subsystem = 2,
    Ability = 4,
    Aura = 8,
    Ranges = 16,
    Abilites = 32,
    Actions = 64,
};
FLAG_OPERATORS(BattleEntityComponentType);

/// Anything that takes part in a battle: a ship, a station, a drone, an asteroid, a cloud. It arrives in the start
/// record or warps in, and tick actions then change it in place.
struct BattleEntityData {
    BattleEntityCoreComponent CoreComponent;
    std::optional<BattleEntityShipComponent> ShipComponent;
    std::optional<BattleEntityAbilityComponent> AbilityComponent;
    std::optional<BattleEntityAuraComponent> AuraComponent;
    std::optional<BattleEntityRangesComponent> RangesComponent;
    std::optional<BattleEntityAbilitiesComponent> AbilitesComponent;
    std::optional<BattleEntityActionsComponent> ActionsComponent;
    std::optional<BattleEntitySubsystemComponent> SubsystemComponent;

    static BattleEntityData DecodeVersion1(ByteBuffer& buffer, BattleProtocol protocol);

    int Id() const { return CoreComponent.Id; }
    float PositionX() const { return CoreComponent.x; }
    float PositionY() const { return CoreComponent.y; }
    float Rotation() const { return CoreComponent.rotation; }
    BattleSide Side() const { return CoreComponent.Side; }
    std::optional<std::string> Owner() const { return ShipComponent ? ShipComponent->Owner : std::nullopt; }

    bool HasShipComponent() const { return ShipComponent.has_value(); }
    bool HasAbilityComponent() const { return AbilityComponent.has_value(); }
    bool HasAuraComponent() const { return AuraComponent.has_value(); }
    bool HasRangesComponent() const { return RangesComponent.has_value(); }
    bool HasAbilitesComponent() const { return AbilitesComponent.has_value(); }
    bool HasActionsComponent() const { return ActionsComponent.has_value(); }
    bool HasSubsystemComponent() const { return SubsystemComponent.has_value(); }

    bool IsDestroyed() const { return CoreComponent.IsDestroyed(); }
    bool IsWreakage() const { return CoreComponent.IsWreakage(); }
    bool IsIntangible() const { return CoreComponent.IsIntangible(); }
    bool IsShieldOnly() const { return CoreComponent.IsShieldOnly(); }
    bool IsSummon() const { return CoreComponent.IsSummon(); }
    /// False only for a wreck whose hull is gone.
    bool IsSimulated() const;
    bool IsTargetable() const;
    /// Targetable, and not in stealth.
    bool IsValidAttackTarget() const;

    void Regen() { CoreComponent.Regen(); }

    /// Null when the entity has no such ability, for which all the tests below are false.
    const ShipAbilityData* GetAbilityData(int abilityIndex) const;
    ShipAbilityData* GetAbilityData(int abilityIndex);

    bool IsChargingAbility(float timeStamp) const;
    bool AbilityInRange(int abilityIndex, float targetX, float targetY) const;
    bool AbilityRecharged(int abilityIndex, float timeStamp) const;
    bool AbilityEnergyCharged(int abilityIndex) const;
    bool AbilityValidTarget(int abilityIndex, const BattleEntityData& target) const;
    bool AbilityCanFire(int abilityIndex, float timeStamp) const;
    bool AbilityCanFire(int abilityIndex, float timeStamp, const BattleEntityData& target) const;
};

} // namespace Com::Brenmoor::Talvane
