/*
 * Builds a duel offer from a message, with each side's fleet, ships and acceptance kept in
 * separate attacker and defender members.
 */
#include "model/battles/PvPChallengeRequest.h"

#include "net/messaging/MessageDictionary.h"

namespace Com::Brenmoor::Talvane {

PvPChallengeRequest PvPChallengeRequest::Read(const MessageDictionary& message) {
    // The expiry is required, so the one-minute default of the member plays no part here and the
    // message's own time counts. Without "st" the duel takes place in an asteroid field, the same
    // default the member has.
    return {
        ._id = message.Required<std::string>("i"),
        .version = message.Required<int>("v"),
        .attacker = message.Required<std::string>("an"),
        .defender = message.Required<std::string>("dn"),
        .attackerFleet = message.Required<int>("af"),
        .defenderFleet = message.Required<int>("df"),
        .attackerShips = message.Required<std::vector<ShipLiteInfo>>("as"),
        .defenderShips = message.Required<std::vector<ShipLiteInfo>>("ds"),
        .attackerAccepted = message.Required<bool>("ac"),
        .defenderAccepted = message.Required<bool>("dc"),
        .expireAt = message.Required<DateTime>("e"),
        .restrictions = message.Nullable<FleetDispatchRestrictions>("r"),
        .state = message.Required<PvPChallengeState>("s"),
        .reward = message.Required<Inventory>("rw"),
        .sectorType = message.Optional<SectorType>("st", SectorType::AsteroidField),
    };
}

} // namespace Com::Brenmoor::Talvane
