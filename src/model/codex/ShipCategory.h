#pragma once

#include "base/EnumNames.h"

#include <cstdint>

namespace Com::Brenmoor::Talvane {

/// The class of a hull.
NAMED_ENUM(ShipCategory, std::uint8_t, Corvette, Destroyer, Battleship, Titan, Utility, Building, Fighter);

} // namespace Com::Brenmoor::Talvane
