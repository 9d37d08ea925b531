#pragma once

#include "base/EnumNames.h"

#include <cstdint>

namespace Com::Brenmoor::Talvane {

/// The look of a battle entity, found by this name: ships and structures from 10, field objects from 100.
NAMED_ENUM(BattleEntityVisualAssetType, std::uint16_t, None = 0, Wyrm = 10, Predator = 11, Starhammer = 12,
           Corsair = 13, Arbiter = 14, Goliath = 15, Enkar = 16, Hyperion = 17, Hammerhead = 18, Kingsword = 19,
           Catapult = 20, Protector = 21, Imperator = 22, Nemesis = 23, Guardian = 24, OutpostTurret = 25,
           OutpostStation = 26, PirateStation = 27, XenoCorvette = 28, XenoDestroyer = 29, XenoBattleship = 30,
           XenoRegenGate = 31, CoreOutpost = 32, MiningStation = 33, Startrader = 34, Tergon = 35, Thulmar = 36,
           Spirit = 37, Plank = 38, AsteroidMine = 39, ShieldGenerator = 40, DefenseHanger = 41, Valliant = 42,
           RepairDrone = 43, RavenRailgun = 44, Avenger = 45, Liberator = 46, PrimaryOutpost = 47, Asteroid = 100,
           FuelCellDebris = 101, ShieldFieldGenerator = 102, SapFieldGenerator = 103, NebulaCloud = 104,
           GasPocket = 105, EmpStorm = 106, Debris = 107, DustCloud = 108, OxiliumAsteroid = 109,
           BubbleShieldMedium = 200);

} // namespace Com::Brenmoor::Talvane
