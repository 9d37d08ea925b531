#pragma once

#include "base/EnumNames.h"

#include <cstdint>

namespace Com::Brenmoor::Talvane {

/// Whom an attack or ability is aimed at.
NAMED_ENUM(HardpointTargetType, std::uint8_t, Self, Ally, Enemy);

} // namespace Com::Brenmoor::Talvane
