/*
 * Keeps ships and fleets apart and joins them on demand: each ship names its fleet by index, and
 * Get gathers the matching ships into a new StationFleet.
 */
#include "model/station/FleetBay.h"

#include "net/messaging/MessageDictionary.h"

#include <algorithm>

namespace Com::Brenmoor::Talvane {

FleetBay FleetBay::Read(const MessageDictionary& message) {
    return {
        .ships = message.Required<OrderedMap<std::string, Shared<Ship>>>("s"),
        .fleets = message.Required<std::vector<Shared<FleetInfo>>>("f"),
    };
}

Shared<StationFleet> FleetBay::Get(int fleetId) const {
    // An empty entry in the list counts as no fleet, just like an id out of range. The range has
    // to be tested first, as the entry can't be looked up without it.
    if (fleetId < 0 || fleetId >= std::ssize(fleets) || !fleets[fleetId]) {
        return nullptr;
    }
    StationFleet fleet{._id = fleetId, .info = fleets[fleetId]};
    // Ships are added in the map's order, not by their fleetIndex, so a position in this list
    // isn't a place in the formation.
    for (const auto& [key, ship] : ships) {
        if (ship->fleet == fleetId) {
            fleet.ships.push_back(ship);
        }
    }
    return MakeShared<StationFleet>(std::move(fleet));
}

int FleetBay::HangerUsedSpace() const {
    return static_cast<int>(std::ranges::count_if(ships, [](const auto& entry) { return entry.second->IsInHanger(); }));
}

} // namespace Com::Brenmoor::Talvane
