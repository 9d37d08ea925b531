/*
 * Decodes the state that every battle entity has and keeps it up to date. Decoding sets the
 * maxima, current values and rates; Apply then replaces the status effects and rates, and Regen
 * uses those rates to move shield and energy. IsDestroyed decides whether Regen does anything.
 */
#include "world/battle/BattleEntityCoreComponent.h"

#include "base/Numbers.h"
#include "world/battle/ByteBufferExtensions.h"

#include <algorithm>

namespace Com::Brenmoor::Talvane {

namespace {

int Regenerated(int value, int rate, int maximum) {
    // The sum is taken in 64 bits so that it can't overflow an int, and a negative maximum counts
    // as 0 because clamp needs its bounds in order. With a maximum of 100, 95 at rate 10 gives
    // 100, and 5 at rate -10 gives 0.
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{value} + rate, 0, std::max(maximum, 0)));
}

} // namespace

StatusEffectChange StatusEffectChange::DecodeVersion1(ByteBuffer& buffer) {
    return {
        .StatusEffects = StatusEffect{buffer.ReadLong()},
        .ShieldRegenSec = ReadPackedInt(buffer),
        .EnergyRegenSec = ReadPackedInt(buffer),
    };
}

BattleEntityCoreComponent BattleEntityCoreComponent::DecodeVersion1(ByteBuffer& buffer, BattleProtocol protocol) {
    // Before version 6 neither hull field is in the stream: both become 0 without reading, so such
    // an entity is never a wreck.
    return {
        .Id = ReadPackedInt(buffer),
        .Side = BattleSide{buffer.ReadByte()},
        .Asset = BattleEntityVisualAssetType{buffer.ReadByte()},
        .Level = ReadPackedInt(buffer),
        .MaxHull = protocol.HasHull() ? ReadPackedInt(buffer) : 0,
        .MaxHealth = ReadPackedInt(buffer),
        .MaxShield = ReadPackedInt(buffer),
        .MaxEnergy = ReadPackedInt(buffer),
        .Hull = protocol.HasHull() ? ReadPackedInt(buffer) : 0,
        .Health = ReadPackedInt(buffer),
        .Shield = ReadPackedInt(buffer),
        .Energy = ReadPackedInt(buffer),
        .ShieldRegenSec = ReadPackedInt(buffer),
        .EnergyRegenSec = ReadPackedInt(buffer),
        .StatusEffects = StatusEffect{buffer.ReadLong()},
        .x = buffer.ReadFloat(),
        .y = buffer.ReadFloat(),
        .rotation = buffer.ReadFloat(),
    };
}

bool BattleEntityCoreComponent::IsDestroyed() const {
    // Health alone decides where there is a maximum for it: 0 of 500 health is destroyed even with
    // 40 shield left. A shield-only entity goes with its shield, and one with neither maximum
    // can't be destroyed.
    return MaxHealth > 0 ? Health <= 0 : MaxShield > 0 && Shield <= 0;
}

bool BattleEntityCoreComponent::IsSummon() const {
    using enum BattleEntityVisualAssetType;
    return Asset == Starhammer || Asset == RepairDrone || Asset == BubbleShieldMedium;
}

float BattleEntityCoreComponent::HullDamage() const {
    return Ratio(Hull, MaxHull);
}

float BattleEntityCoreComponent::HealthDamage() const {
    return Ratio(Health, MaxHealth);
}

float BattleEntityCoreComponent::ShieldDamage() const {
    return Ratio(Shield, MaxShield);
}

void BattleEntityCoreComponent::Apply(const StatusEffectChange& change) {
    // The new flags replace the old set, so an effect missing from the change ends.
    StatusEffects = change.StatusEffects;
    ShieldRegenSec = change.ShieldRegenSec;
    EnergyRegenSec = change.EnergyRegenSec;
}

void BattleEntityCoreComponent::Regen() {
    // Without this test a destroyed shield-only entity with a positive rate would gain shield and
    // count as alive again.
    if (!IsDestroyed()) {
        Shield = Regenerated(Shield, ShieldRegenSec, MaxShield);
        Energy = Regenerated(Energy, EnergyRegenSec, MaxEnergy);
    }
}

} // namespace Com::Brenmoor::Talvane
