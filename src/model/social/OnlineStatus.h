#pragma once

#include "base/DateTime.h"
#include "base/Vectors.h"
#include "model/regions/FleetAction.h"
#include "net/messaging/MessageFwd.h"

#include <optional>
#include <string>

namespace Com::Brenmoor::Talvane {

/// The presence of another player: when they were last seen, and what their fleet is doing.
struct OnlineStatus {
    std::string _id;
    DateTime lastSeen;
    bool online = false;
    std::optional<std::string> sectorId;
    std::optional<std::string> battleId;
    FleetAction action = FleetAction::Moving;
    Vector2 position{};

    static OnlineStatus Read(const MessageDictionary& message);
    std::string ToString() const;
};

} // namespace Com::Brenmoor::Talvane
