#pragma once

#include "base/DateTime.h"
#include "base/Vectors.h"
#include "model/regions/FleetAction.h"
#include "net/messaging/MessageFwd.h"

#include <optional>
#include <string>

namespace Com::Brenmoor::Talvane {

/// Where the player's fleet is while it flies in a region.
struct RegionFleetStatus {
    /// The region server to connect to.
    std::string hostname;
    std::string sectorId;
    int stationFleetId = 0;
    FleetAction action{};
    Vector2 position{};

    static RegionFleetStatus Read(const MessageDictionary& message);
    std::string ToString() const;
};

/// Where the player's fleet is while it fights.
struct BattleFleetStatus {
    std::string battleId;
    /// The battle server to connect to.
    std::string hostname;
    int stationFleetId = 0;
    DateTime startAt;
    DateTime endAt;

    static BattleFleetStatus Read(const MessageDictionary& message);
    std::string ToString() const;
};

/// The live state of the signed-in player: whether their fleet is out, and where.
struct PlayerStatus {
    struct OnlineStatus {
        DateTime lastSeen;
        bool online = false;

        static OnlineStatus Read(const MessageDictionary& message);
    };

    std::string _id;
    std::optional<OnlineStatus> onlineStatus;
    std::optional<RegionFleetStatus> regionFleetStatus;
    std::optional<BattleFleetStatus> battleFleetStatus;

    static PlayerStatus Read(const MessageDictionary& message);

    bool IsFleetAvailable() const { return !regionFleetStatus && !battleFleetStatus; }
    std::string ToString() const;
};

} // namespace Com::Brenmoor::Talvane
