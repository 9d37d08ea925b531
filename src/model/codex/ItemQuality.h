#pragma once

#include "base/EnumNames.h"

#include <cstdint>

namespace Com::Brenmoor::Talvane {

/// How fine an item is. Most items exist in each of the first five qualities.
NAMED_ENUM(ItemQuality, std::uint8_t, Normal, Good, Excellent, Masterpiece, Legendary, Exotic, Unique);

} // namespace Com::Brenmoor::Talvane
