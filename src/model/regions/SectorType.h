#pragma once

#include "base/EnumNames.h"

#include <cstdint>

namespace Com::Brenmoor::Talvane {

/// The kind of space that an area or a battle lies in.
NAMED_ENUM(SectorType, std::uint8_t, Space, AsteroidField, DebrisField, GasCloud, Nebula);

} // namespace Com::Brenmoor::Talvane
