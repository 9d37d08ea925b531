#pragma once

#include "base/DateTime.h"
#include "base/TimeSpan.h"
#include "net/messaging/MessageFwd.h"

#include <string>

namespace Com::Brenmoor::Talvane {

/// A timed pass through a region's warp gate.
struct WarpAccess {
    std::string regionId;
    DateTime startDate = DateTime::UtcNow();
    DateTime endDate = startDate + TimeSpan::FromMinutes(30);
    /// The item that opened the gate.
    std::string warpKeyId;

    static WarpAccess Read(const MessageDictionary& message);
};

} // namespace Com::Brenmoor::Talvane
