#pragma once

#include "base/EnumNames.h"

#include <cstdint>

namespace Com::Brenmoor::Talvane {

/// How a fleet came out of a battle.
NAMED_ENUM(FleetState, std::uint8_t, Flee, Survived, Destroyed);

} // namespace Com::Brenmoor::Talvane
