#pragma once

#include "base/EnumNames.h"

#include <cstdint>

namespace Com::Brenmoor::Talvane {

/// What an item is for.
NAMED_ENUM(ItemType, std::uint8_t, Crafting, Currency, Crate, Weapon, Fitting, Research, Rigging, PowerCell, FleetSlot,
           WarpKey, Subsystem, BuildingFitting, BuildingWeapon, BuildingTurret);

} // namespace Com::Brenmoor::Talvane
