#pragma once

#include "base/EnumNames.h"

#include <cstdint>

namespace Com::Brenmoor::Talvane {

/// What a battle is fought over.
NAMED_ENUM(BattleType, std::uint8_t, Normal, Building, Xeno, RaidBoss, PvPChallenge);

} // namespace Com::Brenmoor::Talvane
