#pragma once

#include "base/EnumNames.h"

#include <cstdint>

namespace Com::Brenmoor::Talvane {

/// The kind of damage an attack deals. Repairs count as one, so that they share the rules of weapons.
NAMED_ENUM(DamageType, std::uint8_t, Impact, Energy, Explosive, Xeno, Repair);

} // namespace Com::Brenmoor::Talvane
