#pragma once

#include "base/EnumNames.h"

#include <cstdint>

namespace Com::Brenmoor::Talvane {

/// The look of a shot. Its effect is found by this name.
NAMED_ENUM(AnimationEffect, std::uint8_t, RocketPod = 0, PulseBomb = 1, PulseRay = 2, Railgun = 3, RailgunHuge = 4,
           RepairRay = 5, TurtleShield = 6, ShockRay = 7, SelfRepair = 8, XenoRay = 9, AntiMissileLaser = 10,
           Flack = 11, Particle = 12, Gauss = 13, XenoRevive = 14, SwarmRocket = 15, X10RapidFire = 16, MassDriver = 17,
           LightningGun = 18, LightningGunAbility = 19);

} // namespace Com::Brenmoor::Talvane
