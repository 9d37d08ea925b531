#pragma once

#include "sandbox/servers/GameServer.h"
#include "sandbox/world/World.h"

namespace Com::Brenmoor::Talvane::Sandbox {

// The steps that many handlers share. Each refuses the request when it cannot be done.

/// Refuses the request with a text for the player unless the condition holds.
void Require(bool condition, const std::string& complaint);
/// Refuses the request as malformed unless the condition holds.
void RequireValid(bool condition);

/// Passes on the result of a lookup, which must have found something.
template <class Result>
Result Found(Result result) {
    RequireValid(static_cast<bool>(result));
    return result;
}

/// A count that the request holds under that key, which must be above 0.
int Amount(const Request& request, std::string_view key);
Shared<StationFleet> NamedFleet(const Request& request);
Shared<Ship> NamedShip(const Request& request);

void Pay(Request& request, const Inventory& price);
/// Adds the items to the station, and reports them in the reply.
void Grant(Request& request, const Inventory& rewards);

/// Puts the player's station and, once they are accepted into it, their corporation in the reply, whether or not
/// either changed.
void AddStationAndCorporation(Request& request);

/// The times of a job that starts now. The queue must be idle.
Production StartJob(const Request& request, QueueType queue, float seconds);

/// A translation tag with its values, "{T:Tag|a:first|b:second}". What would end the marker early is left out of a
/// value.
std::string Said(std::string_view tag, std::initializer_list<std::string_view> values);

/// Enters the line in the feeds of those corporations, gives it to the player in the reply, and pushes it to their
/// other members who are online.
void Announce(Request& request, const std::vector<std::string>& corporationIds, const std::string& message,
              const std::string& icon);

/// Tells the players online, but for the one who asked, what the request changed for them.
void TellOthers(Request& request);

/// The first slot of the fleet that no ship stands in.
int FreeSlot(const StationFleet& fleet);

} // namespace Com::Brenmoor::Talvane::Sandbox
