/*
 * Builds the messages that make, change, arrange and send out ships and fleets. Ships and fleets
 * go by whole numbers, while items, upgrades and sectors go by strings. The id fields start at 0
 * and are sent even if nobody set them, so the sender must fill in each one.
 */
#pragma once

#include "client/requests/EmptyRequest.h"
#include "model/Positions.h"
#include "model/ships/ShipRigging.h"
#include "model/ships/Subsystem.h"

// Ships and fleets.
namespace Com::Brenmoor::Talvane {

/// Recalls the fleet that is out.
using FleetEndRequest = EmptyRequest<Opcode::FleetEnd>;

struct FighterStatsRequest {
    static constexpr Opcode Command = Opcode::FighterStats;
    std::string itemId;

    MessageDictionary Create() const { return {{"itemId", itemId}}; }
};

/// Asks what scrapping a ship would bring.
struct ScapShipValueRequest {
    static constexpr Opcode Command = Opcode::ScapShipValue;
    int ship_id = 0;

    MessageDictionary Create() const { return {{"ship_id", ship_id}}; }
};

/// Builds a new ship, or refits an existing one.
struct BuildShipRequest {
    static constexpr Opcode Command = Opcode::BuildShip;
    int fleet_id = 0;
    int ship_id = 0;
    std::string hull;
    std::vector<std::string> equipment;
    // Rigging and subsystem may be unset, but their keys are still listed in Create.
    std::optional<ShipRigging> rigging;
    std::vector<ShipRigging> cells;
    std::optional<Subsystem> subsystem;

    MessageDictionary Create() const {
        // The body describes the ship as a whole, not a change to it. A refit therefore has to
        // repeat the equipment to be kept: an empty list is sent as an empty list, not as a sign
        // to leave things alone.
        return {
            {"fleet_id", fleet_id},   {"ship_id", ship_id}, {"hull", hull},           {"rigging", rigging},
            {"equipment", equipment}, {"cells", cells},     {"subsystem", subsystem},
        };
    }
};

struct RepairFleetRequest {
    static constexpr Opcode Command = Opcode::RepairFleet;
    int fleet_id = 0;

    MessageDictionary Create() const { return {{"fleet_id", fleet_id}}; }
};

// Has the same body as ScapShipValueRequest, which merely asks for the value. Only the opcode
// separates the question from the deed.
struct ScrapShipRequest {
    static constexpr Opcode Command = Opcode::ScrapShip;
    int ship_id = 0;

    MessageDictionary Create() const { return {{"ship_id", ship_id}}; }
};

/// A `fleet_id` of -1 is the hangar, and a `fleetIndex` of -1 leaves the slot to the server.
struct ChangeShipFleetRequest {
    static constexpr Opcode Command = Opcode::ChangeShipFleet;
    int ship_id = 0;
    // Both this and fleetIndex default to 0, not -1, so the hangar or a free choice of slot must
    // be asked for explicitly.
    int fleet_id = 0;
    int fleetIndex = 0;

    MessageDictionary Create() const {
        return {{"fleet_id", fleet_id}, {"ship_id", ship_id}, {"fleetIndex", fleetIndex}};
    }
};

struct UpgradeShipRequest {
    static constexpr Opcode Command = Opcode::UpgradeShip;
    // Create uses these two constants as its keys, so changing one changes the message as well as
    // any code that refers to it.
    static constexpr const char* ShipIdParam = "ship_id";
    static constexpr const char* UpgradeIDPram = "upgrade_id";
    int ship_id = 0;
    std::string upgrade_id;

    MessageDictionary Create() const { return {{ShipIdParam, ship_id}, {UpgradeIDPram, upgrade_id}}; }
};

struct RenameFleetRequest {
    static constexpr Opcode Command = Opcode::RenameFleet;
    int fleet_id = 0;
    std::string fleet_name;

    MessageDictionary Create() const { return {{"fleet_id", fleet_id}, {"fleet_name", fleet_name}}; }
};

// Names the fleet and the item, but no slot.
struct EqiupFleetSlotRequest {
    static constexpr Opcode Command = Opcode::EqiupFleetSlot;
    int fleet_id = 0;
    std::string item_id;

    MessageDictionary Create() const { return {{"fleet_id", fleet_id}, {"item_id", item_id}}; }
};

struct SetFleetFormationRequest {
    static constexpr Opcode Command = Opcode::SetFleetFormation;
    int fleet_id = 0;
    // The points carry no ship ids, so their order is all there is to match them by.
    std::vector<Vector2> formation;

    MessageDictionary Create() const { return {{"fleet_id", fleet_id}, {"formation", ToMessageList(formation)}}; }
};

struct FleetStartRequest {
    static constexpr Opcode Command = Opcode::FleetStart;
    int fleet_id = 0;
    std::string sector_id;
    // Not left out when unset: the server then receives 0.
    int warpTargetId = 0;

    MessageDictionary Create() const {
        return {{"fleet_id", fleet_id}, {"sector_id", sector_id}, {"warpTargetId", warpTargetId}};
    }
};

// The key is shipName, whereas RenameFleetRequest writes fleet_name. The two styles are part of
// the messages and must stay as they are.
struct RenameShipRequest {
    static constexpr Opcode Command = Opcode::RenameShip;
    int ship_id = 0;
    std::string shipName;

    MessageDictionary Create() const { return {{"ship_id", ship_id}, {"shipName", shipName}}; }
};

} // namespace Com::Brenmoor::Talvane
