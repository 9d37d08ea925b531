#pragma once

#include "base/EnumNames.h"

#include <cstdint>

namespace Com::Brenmoor::Talvane {

/// The station's production queues, each of which runs one job at a time. `Fleet` is fleet repair.
NAMED_ENUM(QueueType, std::uint8_t, UpgradeModule, BuildShip, Research, DroneSmall, DroneMedium, DroneLarge, Fleet,
           Crafting);

} // namespace Com::Brenmoor::Talvane
