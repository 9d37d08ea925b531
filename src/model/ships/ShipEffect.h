#pragma once

#include "base/EnumNames.h"

#include <cstdint>

namespace Com::Brenmoor::Talvane {

/// What a hull, fitting, rigging or subsystem can improve: in battle below 50, on the region map from 50, and for the
/// whole fleet from 100.
NAMED_ENUM(ShipEffect, std::uint8_t, RangeBoostPercent = 0, DamageBoostPercent = 1, ShieldBoostAdditive = 2,
           ShieldBoostPercent = 3, DamageBoostExplosivePercent = 4, DamageBoostEnergyPercent = 5,
           DamageBoostImpactPercent = 6, HealthBoostAdditive = 7, HealthBoostPercent = 8, EnergyGenerationAdditive = 10,
           EnergyGenerationPercent = 11, BattleSpeedBoostPercent = 13, ShieldGenerationAdditive = 14,
           ShieldGenerationPercent = 15, BoostRepairPercent = 16, BoostRepairRangePercent = 17,
           RangeBoostEnergyPercent = 18, RangeBoostImpactPercent = 19, RangeBoostExplosivePercent = 20,
           CriticalCorvettes = 21, CriticalDestroyers = 22, CriticalBattleships = 23, CriticalTitans = 24,
           ResistAllPercent = 25, ResistExplosivePercent = 26, ResistEnergyPercent = 27, ResistImpactPercent = 28,
           ShieldPenetrationAdditivePercent = 29, ShieldDamageAdditivePercent = 30, ArmorDamageAdditivePercent = 31,
           SectorSpeed = 50, SectorMiningSkill = 51, SectorSalvageSkill = 52, SectorBombardmentSkill = 53,
           FleetCpuBoostAdditive = 100, FleetExpBoostPercent = 101, FleetResearchBoostPercent = 102,
           FleetSalvageBoostPercent = 103, FleetResourceBoostPercent = 104, None = 255);

} // namespace Com::Brenmoor::Talvane
