#pragma once

#include "base/EnumNames.h"

#include <cstdint>

namespace Com::Brenmoor::Talvane {

/// What the levels of station modules grant.
NAMED_ENUM(StationBonus, std::uint8_t, FleetCap = 0, FleetCpuCap = 1, FleetMoveSpeed = 2, FleetWarpSpeed = 3,
           ShipBuildSpeed = 20, ShipRepairSpeed = 21, DroneSpeed = 40, DroneFind = 41, ResearchSpeed = 60,
           CraftingSkill = 80, ShipHangerSize = 90, SubsystemStorage = 91, ControlModuleLevel = 100);

} // namespace Com::Brenmoor::Talvane
