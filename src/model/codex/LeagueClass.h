#pragma once

#include "base/EnumNames.h"

#include <cstdint>

namespace Com::Brenmoor::Talvane {

/// The league that a player's score puts them in.
NAMED_ENUM(LeagueClass, std::uint8_t, None, Bronze, Silver, Gold, Platinum, Diamond);

} // namespace Com::Brenmoor::Talvane
