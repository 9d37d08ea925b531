/*
 * Reads the player's live state from one message with up to three nested ones, and gives the parts
 * a text form for output. Each nested part has its own Read and its own set of keys. Whether the
 * region and battle parts are there is what IsFleetAvailable goes by, so reading both as empty
 * means that the fleet is free.
 */
#include "model/social/PlayerStatus.h"

#include "base/Format.h"
#include "net/messaging/MessageDictionary.h"

namespace Com::Brenmoor::Talvane {

// No field has a fallback here, unlike the presence of other players, where action and position
// do.
RegionFleetStatus RegionFleetStatus::Read(const MessageDictionary& message) {
    return {
        .hostname = message.Required<std::string>("h"),
        .sectorId = message.Required<std::string>("s"),
        .stationFleetId = message.Required<int>("f"),
        .action = message.Required<FleetAction>("a"),
        .position = message.Required<Vector2>("p"),
    };
}

std::string RegionFleetStatus::ToString() const {
    return Format(
        "[RegionFleetStatus hostname:\"{0}\" sectorId:\"{1}\" stationFleetId:{2} action:{3} position:({4}, {5})]",
        hostname, sectorId, stationFleetId, action, position.x, position.y);
}

// The one-letter keys have meaning only within their own message: "s" is the start time here, but
// the sector id in RegionFleetStatus.
BattleFleetStatus BattleFleetStatus::Read(const MessageDictionary& message) {
    return {
        .battleId = message.Required<std::string>("i"),
        .hostname = message.Required<std::string>("h"),
        .stationFleetId = message.Required<int>("f"),
        .startAt = message.Required<DateTime>("s"),
        .endAt = message.Required<DateTime>("e"),
    };
}

std::string BattleFleetStatus::ToString() const {
    return Format("[BattleFleetStatus battleId:\"{0}\" hostname:\"{1}\" stationFleetId:{2} startAt:{3} endAt:{4}]",
                  battleId, hostname, stationFleetId, startAt, endAt);
}

// This nested type is separate from the OnlineStatus of other players. It uses full-word keys and
// carries just the time and the flag.
PlayerStatus::OnlineStatus PlayerStatus::OnlineStatus::Read(const MessageDictionary& message) {
    return {
        .lastSeen = message.Required<DateTime>("lastSeen"),
        .online = message.Required<bool>("online"),
    };
}

PlayerStatus PlayerStatus::Read(const MessageDictionary& message) {
    // Inside this class the name OnlineStatus means the nested type, so the line below picks the
    // Read with the full-word keys.
    return {
        ._id = message.Required<std::string>("_id"),
        .onlineStatus = message.Nullable<OnlineStatus>("onlineStatus"),
        .regionFleetStatus = message.Nullable<RegionFleetStatus>("regionFleetStatus"),
        .battleFleetStatus = message.Nullable<BattleFleetStatus>("battleFleetStatus"),
    };
}

// Shows whether each fleet part is present, not what it holds, and leaves onlineStatus out. With a
// battle part alone, availability is false, the region flag false and the battle flag true.
std::string PlayerStatus::ToString() const {
    return Format("[PlayerStatus _id:\"{0}\" IsFleetAvailable:{1} regionFleetStatus:{2} battleFleetStatus:{3}]", _id,
                  IsFleetAvailable(), regionFleetStatus.has_value(), battleFleetStatus.has_value());
}

} // namespace Com::Brenmoor::Talvane
