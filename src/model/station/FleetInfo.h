#pragma once

#include "base/Vectors.h"
#include "model/station/FleetSlot.h"
#include "net/messaging/MessageFwd.h"

#include <optional>
#include <string>
#include <vector>

namespace Com::Brenmoor::Talvane {

/// What is stored of a fleet. Its ships are not: each ship names its fleet.
struct FleetInfo {
    /// The longest name that the fleet's name field takes, in UTF-16 units. The server refuses a longer one.
    static constexpr int LongestName = 24;

    std::string name;
    int exp = 0;
    /// The timed boost that is fitted.
    std::optional<FleetSlot> primarySlot;
    /// Where each ship stands in battle, indexed by its `fleetIndex`.
    std::vector<Vector2> formation{{0, 0}, {-1, 0}, {1, 0}};

    static FleetInfo Read(const MessageDictionary& message);
};

} // namespace Com::Brenmoor::Talvane
