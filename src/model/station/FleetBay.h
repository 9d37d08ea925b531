#pragma once

#include "base/OrderedMap.h"
#include "base/Shared.h"
#include "model/station/StationFleet.h"
#include "net/messaging/MessageFwd.h"

#include <string>
#include <vector>

namespace Com::Brenmoor::Talvane {

/// Every ship that the player owns, and the list of fleets.
struct FleetBay {
    /// Keyed by the decimal text of the ship's id.
    OrderedMap<std::string, Shared<Ship>> ships;
    /// A fleet's id is its index here.
    std::vector<Shared<FleetInfo>> fleets;

    static FleetBay Read(const MessageDictionary& message);

    /// Empty when there is no such fleet.
    Shared<StationFleet> Get(int fleetId) const;
    /// The number of ships that are in no fleet.
    int HangerUsedSpace() const;
};

} // namespace Com::Brenmoor::Talvane
