#pragma once

#include "base/EnumNames.h"

#include <cstdint>

namespace Com::Brenmoor::Talvane {

/// What a corporation can do about its relation with another.
NAMED_ENUM(DiplomacyRequest, std::uint8_t, RequestAlliance, RequestWar, RequestPeace, CancelAllianceRequest,
           CancelPeaceRequest, AcceptAllianceRequest, AcceptPeaceRequest, RejectPeaceRequest, RejectAllianceRequest,
           BreakAlliance);

} // namespace Com::Brenmoor::Talvane
