#pragma once

#include "base/EnumNames.h"

#include <cstdint>

namespace Com::Brenmoor::Talvane {

/// Whom a fleet or an entity fights for.
NAMED_ENUM(BattleSide, std::uint8_t, Attacker, Defender, Neutral);

} // namespace Com::Brenmoor::Talvane
