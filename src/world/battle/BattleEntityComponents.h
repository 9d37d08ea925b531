#pragma once

#include "base/EnumNames.h"
#include "model/ships/HardpointTargetType.h"
#include "model/ships/SubsystemId.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Com::Brenmoor {
class ByteBuffer;
}

namespace Com::Brenmoor::Talvane {

// The optional components of a battle entity. Times are seconds since the start of the battle.

/// Stands where an entity id is expected and there is none.
inline constexpr int NoEntity = -1;

struct BattleEntityShipComponent {
    /// The owner's account id; absent for a ship of no player.
    std::optional<std::string> Owner;
    /// The id of the ship's definition in the codex.
    std::string Hull;

    static BattleEntityShipComponent DecodeVersion1(ByteBuffer& buffer);
};

/// The ability that is being charged.
struct BattleEntityAbilityComponent {
    int AbilityIndex = 0;
    float ChargeStartTimeStamp = 0.0F;
    float ChargeEndTimeStamp = 0.0F;

    static BattleEntityAbilityComponent DecodeVersion1(ByteBuffer& buffer);
};

struct BattleEntityAuraComponent {
    enum class AuraTarget : std::uint8_t { Neutral = 0, Ally = 1, Enemy = 2 };
    enum class AruaEffect : std::uint8_t { Negative = 0, Positive = 1 };

    float Range = 0.0F;
    AuraTarget Target = AuraTarget::Neutral;
    AruaEffect Effect = AruaEffect::Negative;

    static BattleEntityAuraComponent DecodeVersion1(ByteBuffer& buffer);
};

/// The weapon ranges that are drawn as rings around a ship.
struct BattleEntityRangesComponent {
    std::vector<float> Ranges;

    static BattleEntityRangesComponent DecodeVersion1(ByteBuffer& buffer);
};

struct ShipAbilityData {
    /// The equipment that gives the ability its name and icon.
    std::string ItemId;
    float Range = 0.0F;
    int EnergyCost = 0;
    float RechargedAt = 0.0F;
    HardpointTargetType TargetType = HardpointTargetType::Self;

    static ShipAbilityData DecodeVersion1(ByteBuffer& buffer);

    std::string ToString() const;
};

struct BattleEntityAbilitiesComponent {
    /// Orders and tick actions name an ability by its place in this list.
    std::vector<ShipAbilityData> Abilities;

    static BattleEntityAbilitiesComponent DecodeVersion1(ByteBuffer& buffer);
};

/// An entity's standing orders.
struct BattleEntityActionsComponent {
    int AttackTargetId = NoEntity;
    bool MovementTargetSet = false;
    float MovementTargetX = 0.0F;
    float MovementTargetY = 0.0F;
    /// Never sent by the server: the client remembers the order that it gave.
    int SupportTargetId = NoEntity;

    static BattleEntityActionsComponent DecodeVersion1(ByteBuffer& buffer);
};

NAMED_ENUM(SubsystemAbilityState, std::uint8_t, Disabled = 0, Ready = 1, ActiveManual = 2, ActiveAuto = 3);

struct SubsystemStateChange {
    int charge = 0;
    SubsystemAbilityState state = SubsystemAbilityState::Disabled;

    static SubsystemStateChange DecodeVersion1(ByteBuffer& buffer);
};

struct BattleEntitySubsystemComponent {
    static constexpr int MaxCharge = 10;

    SubsystemId _id{};
    int charge = 0;
    SubsystemAbilityState state = SubsystemAbilityState::Disabled;

    static BattleEntitySubsystemComponent DecodeVersion1(ByteBuffer& buffer);

    /// The charge from 0 to 1.
    float ChargeAmount() const { return static_cast<float>(charge) / MaxCharge; }
    bool IsActiveState() const {
        return state == SubsystemAbilityState::ActiveManual || state == SubsystemAbilityState::ActiveAuto;
    }
    std::string ToString() const;
};

} // namespace Com::Brenmoor::Talvane
