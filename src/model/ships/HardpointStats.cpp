/*
 * Builds the stats of an attack from a message in a single step. Keys that may be left out get a
 * neutral value, so short messages still give complete stats.
 */
#include "model/ships/HardpointStats.h"

#include "net/messaging/MessageDictionary.h"

namespace Com::Brenmoor::Talvane {

// Without their keys, armor and shield damage become 100 and shield penetration 10, while the area
// and projectile fields become 0. The range, target, damage type, damage, recharge, energy cost
// and charge time have no such fallback.
HardpointStats HardpointStats::Read(const MessageDictionary& message) {
    // The area and the charge time count in whole units, whatever fraction was sent.
    return {
        .targetRange = message.Required<float>("ra"),
        .aoeRange = static_cast<float>(message.Optional<int>(AoeRangeKey, 0)),
        .projectileCount = message.Optional<int>("pc", 0),
        .projectileSpeed = message.Optional<float>("ps", 0),
        .projectileHealth = message.Optional<int>("ph", 0),
        .target = message.Required<HardpointTargetType>("t"),
        .damageType = message.Required<DamageType>("dt"),
        .damage = message.Required<int>(DamageKey),
        .recharge = message.Required<float>("r"),
        .energyCost = message.Required<int>("e"),
        .chargeTime = static_cast<float>(message.Required<int>("c")),
        .armorDamage = message.Optional<int>(ArmorDamageKey, FullDamagePercent),
        .shieldDamage = message.Optional<int>(ShieldDamageKey, FullDamagePercent),
        .shieldPenetration = message.Optional<int>(ShieldPenetrationKey, DefaultShieldPenetration),
    };
}

} // namespace Com::Brenmoor::Talvane
