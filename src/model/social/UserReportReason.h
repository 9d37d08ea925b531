#pragma once

#include "base/EnumNames.h"

#include <cstdint>

namespace Com::Brenmoor::Talvane {

/// Why one player reports another.
NAMED_ENUM(UserReportReason, std::uint8_t, BadLanguage, Harrasment, Griefing, Cheating);

} // namespace Com::Brenmoor::Talvane
