#pragma once

#include "base/EnumNames.h"

#include <cstdint>

namespace Com::Brenmoor::Talvane {

/// What a fleet is doing on a region map.
NAMED_ENUM(FleetAction, std::uint8_t, Moving, WarpOut, Attacking, Mining, Bombarding, Salvaging);

} // namespace Com::Brenmoor::Talvane
