#pragma once

#include "base/EnumNames.h"

#include <cstdint>

namespace Com::Brenmoor::Talvane {

/// The look of a projectile. Its visual is found by this name.
NAMED_ENUM(ProjectileEffect, std::uint8_t, Unknown = 0, BluePulse = 1, RedPulse = 2, RedMissile = 3, BlueMissile = 4,
           XenoMissile = 5, ENuke = 6, X10Cannon = 7, TripleGren = 8, Javalin = 9, JavalinLarge = 10,
           MineLauncher = 11);

} // namespace Com::Brenmoor::Talvane
