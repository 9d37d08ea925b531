/*
 * Holds the numbers of an attack together with some of the message keys they are read from. The
 * members' defaults describe an attack without damage, cost or projectiles, and `Read` sets each
 * member anew.
 */
#pragma once

#include "model/ships/DamageType.h"
#include "model/ships/HardpointTargetType.h"
#include "net/messaging/MessageFwd.h"

#include <string_view>

namespace Com::Brenmoor::Talvane {

/// The numbers of one attack or ability of a hardpoint.
struct HardpointStats {
    static constexpr std::string_view DamageKey = "da";
    static constexpr std::string_view ArmorDamageKey = "dr";
    static constexpr std::string_view ShieldDamageKey = "ds";
    static constexpr std::string_view ShieldPenetrationKey = "dp";
    static constexpr std::string_view AoeRangeKey = "ro";

    // Both constants serve as member defaults and as fallbacks in `Read`, so a default value and a
    // message without these keys agree.
    static constexpr int FullDamagePercent = 100;
    static constexpr int DefaultShieldPenetration = 10;

    float targetRange = 0;
    float aoeRange = 0;
    int projectileCount = 0;
    float projectileSpeed = 0;
    int projectileHealth = 0;
    HardpointTargetType target = HardpointTargetType::Enemy;
    DamageType damageType = DamageType::Impact;
    int damage = 0;
    float recharge = 0;
    int energyCost = 0;
    // Holds a whole number after `Read`, despite its type.
    float chargeTime = 0;
    int armorDamage = FullDamagePercent;
    int shieldDamage = FullDamagePercent;
    int shieldPenetration = DefaultShieldPenetration;

    static HardpointStats Read(const MessageDictionary& message);
};

} // namespace Com::Brenmoor::Talvane
