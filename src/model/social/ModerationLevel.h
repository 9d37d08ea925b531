#pragma once

#include "base/EnumNames.h"

#include <cstdint>

namespace Com::Brenmoor::Talvane {

/// A player's standing in moderation.
NAMED_ENUM(ModerationLevel, std::uint8_t, User = 0, PowerUser = 2, Moderator = 5, Admin = 10, Bot = 15, Developer = 20);

} // namespace Com::Brenmoor::Talvane
