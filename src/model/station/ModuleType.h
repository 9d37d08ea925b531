#pragma once

#include "base/EnumNames.h"

#include <cstdint>

namespace Com::Brenmoor::Talvane {

/// The modules of a station. The codex keys their definitions by these names.
NAMED_ENUM(ModuleType, std::uint8_t, ControlCenter = 1, ShipYard = 2, WorkShop = 3, ResearchLab = 4, DroneBay = 5);

} // namespace Com::Brenmoor::Talvane
