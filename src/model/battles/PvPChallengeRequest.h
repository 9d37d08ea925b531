#pragma once

#include "base/DateTime.h"
#include "base/TimeSpan.h"
#include "model/Inventory.h"
#include "model/regions/FleetDispatchRestrictions.h"
#include "model/regions/SectorType.h"
#include "model/ships/ShipLiteInfo.h"
#include "net/messaging/MessageFwd.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Com::Brenmoor::Talvane {

/// A duel that one player has offered another, while the two choose their fleets.
struct PvPChallengeRequest {
    enum class PvPChallengeState : std::uint8_t { Pending, Accepted, Rejected };

    std::string _id;
    /// Sent back on accepting, so that the server knows which terms were agreed to.
    int version = 0;
    std::string attacker;
    std::string defender;
    int attackerFleet = 0;
    int defenderFleet = 0;
    std::vector<ShipLiteInfo> attackerShips;
    std::vector<ShipLiteInfo> defenderShips;
    bool attackerAccepted = false;
    bool defenderAccepted = false;
    DateTime expireAt = DateTime::UtcNow() + TimeSpan::FromMinutes(1);
    std::optional<FleetDispatchRestrictions> restrictions;
    PvPChallengeState state = PvPChallengeState::Pending;
    Inventory reward;
    SectorType sectorType = SectorType::AsteroidField;

    static PvPChallengeRequest Read(const MessageDictionary& message);
};

} // namespace Com::Brenmoor::Talvane
