#pragma once

#include "base/EnumNames.h"

#include <cstdint>

namespace Com::Brenmoor::Talvane {

/// The kinds of building that stand in a region.
NAMED_ENUM(BuildingType, std::uint8_t, Outpost, AsteroidMine, CoreOutpost, TradingPost, PirateStation, ShieldGenerator,
           DefenseHanger, PrimaryOutpost);

} // namespace Com::Brenmoor::Talvane
