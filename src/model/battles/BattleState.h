#pragma once

#include "base/EnumNames.h"

#include <cstdint>

namespace Com::Brenmoor::Talvane {

/// How a battle ended.
NAMED_ENUM(BattleState, std::uint8_t, Draw, AttackerWin, DefenderWin);

} // namespace Com::Brenmoor::Talvane
