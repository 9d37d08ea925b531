#pragma once

#include "base/EnumNames.h"

#include <cstdint>

namespace Com::Brenmoor::Talvane {

/// How two corporations stand with each other.
NAMED_ENUM(DiplomacyState, std::uint8_t, Neutral, Alliance, War, Peace);

} // namespace Com::Brenmoor::Talvane
