#pragma once

#include "model/battles/BattleSide.h"
#include "world/battle/BattleEntityVisualAssetType.h"
#include "world/battle/BattleProtocol.h"
#include "world/battle/StatusEffect.h"

namespace Com::Brenmoor {
class ByteBuffer;
}

namespace Com::Brenmoor::Talvane {

/// An entity's new status effects, with the regeneration rates that follow from them.
struct StatusEffectChange {
    StatusEffect StatusEffects = StatusEffect::None;
    int ShieldRegenSec = 0;
    int EnergyRegenSec = 0;

    static StatusEffectChange DecodeVersion1(ByteBuffer& buffer);
};

/// What every battle entity has: identity, hit points, energy and a pose. An entity is destroyed when its health is
/// gone; one with a hull then stays as a wreck until the hull is gone too.
struct BattleEntityCoreComponent {
    int Id = 0;
    BattleSide Side = BattleSide::Attacker;
    BattleEntityVisualAssetType Asset = BattleEntityVisualAssetType::None;
    int Level = 0;
    int MaxHull = 0;
    int MaxHealth = 0;
    int MaxShield = 0;
    int MaxEnergy = 0;
    int Hull = 0;
    int Health = 0;
    int Shield = 0;
    int Energy = 0;
    int ShieldRegenSec = 0;
    int EnergyRegenSec = 0;
    StatusEffect StatusEffects = StatusEffect::None;
    float x = 0.0F;
    float y = 0.0F;
    /// Degrees.
    float rotation = 0.0F;

    static BattleEntityCoreComponent DecodeVersion1(ByteBuffer& buffer, BattleProtocol protocol);

    bool IsDestroyed() const;
    bool IsWreakage() const { return IsDestroyed() && MaxHull > 0; }
    bool IsIntangible() const { return MaxHealth <= 0 && MaxShield <= 0; }
    bool IsShieldOnly() const { return MaxHealth <= 0 && MaxShield > 0; }
    /// Launched by a ship during the battle, rather than brought by a fleet.
    bool IsSummon() const;

    // Despite their names these give the fraction that is left: 1 at full strength, and 0 without a maximum.
    float HullDamage() const;
    float HealthDamage() const;
    float ShieldDamage() const;

    /// Whether every one of the flags is set.
    bool HasStatusEffects(StatusEffect types) const { return HasFlag(StatusEffects, types); }
    void Apply(const StatusEffectChange& change);

    /// One step of shield and energy regeneration. A negative rate drains.
    void Regen();
};

} // namespace Com::Brenmoor::Talvane
