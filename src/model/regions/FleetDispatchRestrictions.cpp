/*
 * Reads and writes the limits on which fleets may be sent, and checks them. The league class and
 * the fleet are checked by separate overloads, neither of which calls the other, so a full check
 * needs both. `subsystemsActive` is only carried along and affects neither.
 */
#include "model/regions/FleetDispatchRestrictions.h"

#include "model/codex/ShipDefinition.h"
#include "model/ships/Ship.h"
#include "model/station/StationFleet.h"
#include "net/messaging/MessageDictionary.h"

#include <algorithm>

namespace Com::Brenmoor::Talvane {

// The defaults for absent classes match those of the struct and span `None` to `Diamond`.
FleetDispatchRestrictions FleetDispatchRestrictions::Read(const MessageDictionary& message) {
    return {
        .ValidShips = message.Required<std::vector<ShipCategory>>("vs"),
        .minFleetStrength = message.Required<int>("mis"),
        .maxFleetStrength = message.Required<int>("mxs"),
        .minClass = message.Optional<LeagueClass>("minc", LeagueClass::None),
        .maxClass = message.Optional<LeagueClass>("maxc", LeagueClass::Diamond),
        .subsystemsActive = message.Optional<bool>("subsystemsActive", true),
    };
}

// Uses the same keys as `Read`, so a change to one must be made in the other. Optional values are
// written out even when they equal their defaults.
MessageDictionary FleetDispatchRestrictions::ToMessage() const {
    return {
        {"vs", ValidShips}, {"mis", minFleetStrength}, {"mxs", maxFleetStrength},
        {"minc", minClass}, {"maxc", maxClass},        {"subsystemsActive", subsystemsActive},
    };
}

bool FleetDispatchRestrictions::IsValid(LeagueClass leagueClass) const {
    return minClass <= leagueClass && leagueClass <= maxClass;
}

// One ship of an unlisted category rejects the whole fleet before its strength is looked at.
bool FleetDispatchRestrictions::IsValid(const StationFleet& fleet) const {
    for (const auto& ship : fleet.ships) {
        if (std::ranges::find(ValidShips, ship->Definition()->category) == ValidShips.end()) {
            return false;
        }
    }
    const int strength = fleet.RatingLevel();
    // Each bound is switched off on its own by `NoLimit`, and both are inclusive. With a minimum
    // of 20 and no maximum, a strength of 20 passes and 19 fails.
    return (minFleetStrength == NoLimit || strength >= minFleetStrength) &&
           (maxFleetStrength == NoLimit || strength <= maxFleetStrength);
}

} // namespace Com::Brenmoor::Talvane
