#pragma once

#include "base/EnumNames.h"

#include <cstdint>

namespace Com::Brenmoor::Talvane {

/// The skills that a player spends skill points on.
NAMED_ENUM(SkillType, std::uint8_t, None, AllDamage, EnergyDamage, ExplosiveDamage, ImpactDamage, AllRange, EnergyRange,
           ExplosiveRange, ImpactRange, RepairStrength, RepairRange, Shield, Armor, ShieldRegen = 14, EnergyRegen,
           SectorSpeed = 17, SectorMiningSkill, SectorSalvageSkill, SectorBombardmentSkill);

} // namespace Com::Brenmoor::Talvane
