#pragma once

#include "base/EnumNames.h"

#include <cstdint>

namespace Com::Brenmoor::Talvane {

/// What a daily goal counts.
NAMED_ENUM(DailyGoalType, std::uint8_t, BattleGiveDamage, BattleTakeDamage, CollectOre, CollectPyrite, TotalBattles);

} // namespace Com::Brenmoor::Talvane
