#pragma once

#include "base/EnumNames.h"

#include <cstdint>

namespace Com::Brenmoor::Talvane {

/// What an entity of a region looks like. Templates and translation tags are found by these names.
NAMED_ENUM(RegionVisualType, std::uint8_t, OreAsteroid = 0, Outpost_1 = 1, CoreOutpost_1 = 2, AsteroidMine_1 = 3,
           XenoWarpGate = 4, MassiveAsteroid = 5, SecurityWarpGate = 6, NightRavenBase = 7, Debris_Ship_1 = 8,
           Debris_Ship_2 = 9, Wyrm = 10, Predator = 11, Starhammer = 12, Corsair = 13, Arbiter = 14, Goliath = 15,
           Enkar = 16, Hyperion = 17, Hammerhead = 18, Kingsword = 19, Catapult = 20, Protector = 21, Imperator = 22,
           Nemesis = 23, Guardian = 24, XenoCorvette = 25, XenoDestroyer = 26, XenoBattleship = 27, XenoRegenGate = 28,
           Startrader = 29, Tergon = 30, Thulmar = 31, Spirit = 32, Plank = 33, Valliant = 34, Liberator = 35,
           Avenger = 36, ShieldGenerator_1 = 50, DefenseHanger_1 = 60, Debris_Junk_1 = 100, Debris_Junk_2 = 101,
           Debris_Junk_3 = 102, Debris_Junk_4 = 103, Debris_Junk_5 = 104, PyriteAsteroid = 110, Helium3Cloud = 112,
           OxiAsteroid = 113, PrimaryOutpost_1 = 114, UnstableWarpGate = 150, RavenRailgun = 151, Blackhole = 200,
           BlueSun = 201, YellowSun = 202);

} // namespace Com::Brenmoor::Talvane
