#pragma once

#include "base/EnumNames.h"

#include <cstdint>

namespace Com::Brenmoor::Talvane {

/// What drones are sent to look for.
NAMED_ENUM(DroneMissionType, std::uint8_t, Resources, DestroyedShipCores, DestroyedShipResearch, AsteroidBeltHelium,
           AsteroidBeltOre, AsteroidBeltPyrite, TraderChips);

} // namespace Com::Brenmoor::Talvane
