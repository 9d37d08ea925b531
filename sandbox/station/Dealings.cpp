/*
 * Gives the request handlers their shared steps: checks that throw a Refusal, changes to the
 * player's stock, the timing of jobs, and the sending of results. The player who asked gets
 * results in the reply, while other sessions are pushed to, so Announce and TellOthers both skip
 * the asking session. Handlers check and pay before they change anything that a refusal should
 * leave alone.
 */
#include "sandbox/station/Dealings.h"

#include "model/FindShared.h"
#include "sandbox/servers/GameServer.h"
#include "sandbox/wire/RecordWriters.h"

namespace Com::Brenmoor::Talvane::Sandbox {

void Require(bool condition, const std::string& complaint) {
    if (!condition) {
        throw Refusal(complaint);
    }
}

void RequireValid(bool condition) {
    if (!condition) {
        throw Refusal(RequestError::InvalidParams);
    }
}

int Amount(const Request& request, std::string_view key) {
    const int amount = request.message.Required<int>(key);
    RequireValid(amount > 0);
    return amount;
}

Shared<StationFleet> NamedFleet(const Request& request) {
    auto fleet = request.account.station.GetFleet(request.message.Required<int>("fleet_id"));
    Require(fleet != nullptr, "{T:Error_FleetInvalid}");
    return fleet;
}

Shared<Ship> NamedShip(const Request& request) {
    auto ship = request.account.station.GetShip(request.message.Required<int>("ship_id"));
    Require(ship != nullptr, "{T:Error_InvalidShip}");
    return ship;
}

void Pay(Request& request, const Inventory& price) {
    Inventory& stock = request.account.station.inventory;
    // Testing the whole price first means that a payment is taken in full or not at all.
    Require(stock.Contains(price), "{T:Error_CantAfford}");
    stock = stock - price;
}

void Grant(Request& request, const Inventory& rewards) {
    Inventory& stock = request.account.station.inventory;
    stock = stock + rewards;
    request.reply.Add("rewards", rewards);
}

void AddStationAndCorporation(Request& request) {
    request.reply.Set("station", ToMessage(request.account.station));
    // An applicant is shown the corporation only once accepted; one who has left is told so by the station alone.
    if (request.account.station.CorporationIDAccepted()) {
        if (const Corporation* corporation = request.world.CorporationOf(request.account)) {
            request.reply.Set("corporation", ToMessage(*corporation));
        }
    }
}

Production StartJob(const Request& request, QueueType queue, float seconds) {
    const bool isShipyard = queue == QueueType::BuildShip || queue == QueueType::Fleet;
    const auto& running = request.account.station.GetProduction(queue);
    // A job whose end has passed still counts as running until it is cleared. In a shipyard it
    // gets the request to collect; one with time left falls through to the busy message below.
    if (running && isShipyard) {
        // A finished ship holds the shipyard until it is collected, and being told it is busy would mislead.
        Require(DateTime::UtcNow() < running->end, "{T:Error_ShipyardCollectFirst}");
    }
    Require(!running, isShipyard ? "{T:Error_ShipyardBusy}" : "{T:Error_JobUnderWay}");
    // The clock is read once, so that a job of no time ends exactly when it starts.
    const DateTime now = DateTime::UtcNow();
    // Only the times are returned; placing the job in its queue is left to the caller.
    return {now, now.AddSeconds(seconds)};
}

int FreeSlot(const StationFleet& fleet) {
    int slot = 0;
    // Finds the lowest gap: slots 0, 1 and 3 give 2, and an empty fleet gives 0. No upper limit is
    // applied here.
    while (FindShared(fleet.ships, &Ship::fleetIndex, slot)) {
        ++slot;
    }
    return slot;
}

std::string Said(std::string_view tag, std::initializer_list<std::string_view> values) {
    std::string said = "{T:" + std::string(tag);
    char name = 'a';
    for (const std::string_view value : values) {
        said += std::string("|") + name++ + ":";
        // Braces and bars delimit the tag, so they are dropped from values: Feed_MemberLeft with
        // Ann|1 gives {T:Feed_MemberLeft|a:Ann1}.
        std::ranges::copy_if(value, std::back_inserter(said), [](char c) { return c != '{' && c != '}' && c != '|'; });
    }
    return said + "}";
}

void Announce(Request& request, const std::vector<std::string>& corporationIds, const std::string& message,
              const std::string& icon) {
    FeedItem item{.message = message, .dateAdded = DateTime::UtcNow(), .icon = icon};
    for (const std::string& id : corporationIds) {
        item.tags.push_back("C" + id);
    }
    const MessageEntry posted = ToMessage(request.world.Post(std::move(item)));
    request.reply.Add("feedItem", posted);
    for (Session* session : request.server.Sessions()) {
        const std::optional<std::string> corporation = session->SignedIn()->station.CorporationIDAccepted();
        // Applicants have no accepted corporation, so they are not sent its news.
        if (session != &request.session && corporation && std::ranges::count(corporationIds, *corporation) > 0) {
            request.server.PushChanges(*session, {{"feedItem", posted}});
        }
    }
}

void TellOthers(Request& request) {
    for (Session* session : request.server.Sessions()) {
        if (session != &request.session) {
            request.server.PushChanges(*session);
        }
    }
}

} // namespace Com::Brenmoor::Talvane::Sandbox
