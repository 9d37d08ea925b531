#pragma once

#include "model/codex/LeagueClass.h"
#include "model/codex/ShipCategory.h"
#include "net/messaging/MessageFwd.h"

#include <vector>

namespace Com::Brenmoor::Talvane {

struct StationFleet;

/// Which fleets may be sent to a region, a mission or a duel.
struct FleetDispatchRestrictions {
    static constexpr int NoLimit = -1;

    /// An empty list admits no ship at all.
    std::vector<ShipCategory> ValidShips;
    int minFleetStrength = NoLimit;
    int maxFleetStrength = NoLimit;
    LeagueClass minClass = LeagueClass::None;
    LeagueClass maxClass = LeagueClass::Diamond;
    bool subsystemsActive = true;

    static FleetDispatchRestrictions Read(const MessageDictionary& message);
    MessageDictionary ToMessage() const;

    bool IsValid(LeagueClass leagueClass) const;
    bool IsValid(const StationFleet& fleet) const;
};

} // namespace Com::Brenmoor::Talvane
