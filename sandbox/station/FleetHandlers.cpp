/*
 * Answers the requests that name, arrange, move and scrap the player's ships and fleets, and that
 * set the commander's skills. A handler reads its fields from the message, refuses what cannot be
 * done, and only then changes the station; a refusal throws, so an early check leaves the account
 * as it was. Ships carry their own place as a fleet id and a slot, and moving one means rewriting
 * those two fields. The handlers reach clients only through the registration at the end.
 */
#include "sandbox/station/StationHandlers.h"

#include "base/Utf8.h"
#include "model/FindShared.h"
#include "model/Positions.h"
#include "model/codex/ItemIds.h"
#include "net/client/Opcode.h"
#include "sandbox/station/Dealings.h"

namespace Com::Brenmoor::Talvane::Sandbox {

namespace {

// SetSkills cuts a level to this however many points are put in.
constexpr int MaxSkillLevel = 30;

void RenameFleet(Request& request) {
    auto name = request.message.Required<std::string>("fleet_name");
    // The length is counted in UTF-16 units, so a character outside the basic plane counts as two.
    if (Utf8::Utf16Length(name) > FleetInfo::LongestName) {
        throw Refusal("{T:Fleet_NameTooLong}");
    }
    NamedFleet(request)->info->name = std::move(name);
}

void RenameShip(Request& request) {
    // A null name skips the length check and leaves the ship with no name.
    auto name = request.message.Nullable<std::string>("shipName");
    if (name && Utf8::Utf16Length(*name) > Ship::LongestName) {
        throw Refusal("{T:Ship_NameTooLong}");
    }
    NamedShip(request)->name = std::move(name);
}

void SetFleetFormation(Request& request) {
    NamedFleet(request)->info->formation = AsVector2List(request.message.Item("formation").AsList());
}

void EqiupFleetSlot(Request& request) {
    const auto fleet = NamedFleet(request);
    // The boost is looked up before Pay, so an unknown id costs nothing. A boost already in the
    // slot is overwritten, and the new one counts from now.
    const auto boost = Found(CodexDefinition::GetFleetSlotDefinition(request.message.Required<std::string>("item_id")));
    Pay(request, {boost->_id, 1});
    fleet->info->primarySlot = FleetSlot{boost->_id, DateTime::UtcNow()};
}

/// The ships of a fleet that is in space or in battle stay as they are until it is back.
void RequireAtHome(const Request& request, int fleetId) {
    const PlayerStatus& status = request.account.status;
    // A status that is empty means that nothing is away there. The lambda is generic so that one
    // test serves both kinds of status.
    const auto isOut = [fleetId](const auto& away) { return away && away->stationFleetId == fleetId; };
    Require(!isOut(status.regionFleetStatus) && !isOut(status.battleFleetStatus), "{T:Error_FleetInvalid}");
}

void MoveToHangar(const Station& station, Ship& ship) {
    // A ship that is already in the hangar passes even when the hangar is full, since it needs no
    // further room.
    Require(ship.IsInHanger() || station.fleetBay.HangerUsedSpace() < station.ShipHangerSize(),
            "{T:Error_ShipyardFull}");
    ship.fleet = ship.fleetIndex = Ship::NoFleetIndex;
}

/// A ship that already stands in the slot changes places with the one that is moved.
void ChangeShipFleet(Request& request) {
    const auto ship = NamedShip(request);
    // Both ends of the move must be at home: the fleet that the ship leaves here, and the one that
    // it joins below.
    RequireAtHome(request, ship->fleet);
    // NoFleetIndex in place of a fleet asks for the hangar, so no fleet is looked up.
    if (request.message.Required<int>("fleet_id") == Ship::NoFleetIndex) {
        MoveToHangar(request.account.station, *ship);
        return;
    }
    const auto fleet = NamedFleet(request);
    RequireAtHome(request, fleet->_id);
    const int asked = request.message.Required<int>("fleetIndex");
    // NoFleetIndex as the slot leaves the choice to the server. The range check that follows
    // covers the asked slot and the chosen one alike.
    const int slot = asked == Ship::NoFleetIndex ? FreeSlot(*fleet) : asked;
    Require(slot >= 0 && slot < StationFleet::MaxShips, "{T:Error_FleetFull}");
    // This must come before the ship's own fields are overwritten, as the displaced ship takes
    // them over. If a ship at fleet 1, slot 2 moves to fleet 3, slot 0, the ship there ends at
    // fleet 1, slot 2. One that came from the hangar sends the other there, and a ship moved onto
    // its own slot stays put.
    if (const auto displaced = FindShared(fleet->ships, &Ship::fleetIndex, slot)) {
        displaced->fleet = ship->fleet;
        displaced->fleetIndex = ship->fleetIndex;
    }
    ship->fleet = fleet->_id;
    ship->fleetIndex = slot;
}

/// A quarter of the price of the hull, and the hardpoints themselves.
Inventory ScrapValue(const Ship& ship) {
    // Each point of rating is worth 10 chips, so a rating of 120 gives 1200. A hardpoint that is
    // fitted twice is counted twice.
    Inventory value("chips", 10 * ship.Rating());
    for (const std::string& id : ship.hardpoints) {
        value.Inc(id, 1);
    }
    return value;
}

void ScapShipValue(Request& request) {
    // Quotes the same ScrapValue that ScrapShip grants, and changes nothing.
    request.reply.Add("scrapValue", ScrapValue(*NamedShip(request)));
}

void ScrapShip(Request& request) {
    Station& station = request.account.station;
    const auto ship = NamedShip(request);
    // The yard's job knows its ship only by id, so a ship that is being worked on has to stay
    // until the job is collected.
    Require(!station.production.ship || station.production.ship->ship_id != ship->_id, "{T:Error_ShipyardBusy}");
    RequireAtHome(request, ship->fleet);
    Grant(request, ScrapValue(*ship));
    // The bay keys its ships by the id written as text.
    station.fleetBay.ships.Remove(std::to_string(ship->_id));
    ++station.stats[Stats::ShipsScrapped];
}

void FighterStats(Request& request) {
    const auto bay = Found(request.world.codex->items.ValueOr(request.message.Required<std::string>("itemId")));
    // The kind of bay decides both the hull and the weapon of the sample ship. The weapon follows
    // the bay's quality up to Legendary and no further. The ship exists only in the reply and
    // joins no account.
    const bool repairs = bay->_id.starts_with(ItemIds::RepairDroneCommonID);
    const std::string weapon = ItemIds::Compose(repairs ? ItemIds::RepairRayCommonID : ItemIds::PulseCannonCommonID, 1,
                                                std::min(bay->quality, ItemQuality::Legendary));
    request.reply.Add("ship", Ship{.hull = repairs ? "repdrone" : "wyrm", .hardpoints = {weapon}});
}

void SetSkills(Request& request) {
    Station& station = request.account.station;
    const auto skill = request.message.Required<SkillType>("skill");
    const int points = Amount(request, "increment");
    Require(points <= station.AvailableSkillPoints(), "{T:Error_CantAfford}");
    // Amount has already ruled out zero and negative points. At level 28, an increment of 5 ends
    // at 30, not 33.
    station.skills.Set(skill, std::min(station.skills.GetLevel(skill) + points, MaxSkillLevel));
}

void ResetSkills(Request& request) {
    // Payment comes first, so a player who cannot pay keeps the skills.
    Pay(request, {ItemIds::Credits, request.world.codex->SkillResetCost});
    request.account.station.skills.Clear();
}

} // namespace

void AddFleetHandlers(GameServer& server) {
    server.On(Opcode::RenameFleet, RenameFleet);
    server.On(Opcode::RenameShip, RenameShip);
    server.On(Opcode::SetFleetFormation, SetFleetFormation);
    server.On(Opcode::EqiupFleetSlot, EqiupFleetSlot);
    server.On(Opcode::ChangeShipFleet, ChangeShipFleet);
    server.On(Opcode::ScapShipValue, ScapShipValue);
    server.On(Opcode::ScrapShip, ScrapShip);
    server.On(Opcode::FighterStats, FighterStats);
    server.On(Opcode::SetSkills, SetSkills);
    server.On(Opcode::ResetSkills, ResetSkills);
}

} // namespace Com::Brenmoor::Talvane::Sandbox
