/*
 * Sends the commands for fleets, ships, battles and challenges. Most methods wrap their arguments
 * in a request and let a Replies handler reduce the reply to an error or its text; joining a
 * battle and the challenge commands build their message by hand and go through SendRaw with an
 * opcode. ChangeFleetFormation is the one that also changes the local station, so it needs the
 * station to be loaded first.
 */
#include "client/ClientManager.h"
#include "client/ReplyHandlers.h"
#include "client/managers/StationManager.h"
#include "client/requests/FleetRequests.h"
#include "client/requests/ReplayRequests.h"
#include "model/regions/FleetDispatchRestrictions.h"
#include "model/station/Station.h"

namespace Com::Brenmoor::Talvane {
namespace {

// Takes the place of a fleet id in ChangeShipFleetRequest, where AnySlot takes the place of the
// index. Both are -1 but fill different fields.
constexpr int Hangar = -1;
constexpr int AnySlot = -1;

} // namespace

void ClientManager::StartFleet(int fleetId, const std::string& sectorId, int warpTargetId, OnErrorText callback) {
    Send(FleetStartRequest{fleetId, sectorId, warpTargetId}, Replies::Text(std::move(callback)));
}

void ClientManager::RecallFleet() {
    Send(FleetEndRequest{});
}

void ClientManager::RequestBattle(const std::string& battleId, int fleetId, OnErrorText callback) {
    SendRaw(Opcode::JoinBattle, {{"fleet_id", fleetId}, {"battle_id", battleId}}, Replies::Text(std::move(callback)));
}

void ClientManager::FleetRepair(int fleetId, OnErrorText callback) {
    Send(RepairFleetRequest{fleetId}, Replies::Text(std::move(callback)));
}

void ClientManager::ChangeFleetFormation(int fleetId, const std::vector<Vector2>& formation) {
    // The station is dereferenced below, so this check has to come first.
    if (!StationManager::IsReadyForGameView()) {
        return;
    }
    const auto& fleets = StationManager::station->fleetBay.fleets;
    // The fleet id doubles as the index into the list: with three fleets, 0 to 2 pass and 3 is
    // dropped without a request. std::ssize is signed, so the comparison with an int stays a
    // signed one.
    if (fleetId < 0 || fleetId >= std::ssize(fleets)) {
        return;
    }
    // The local fleet changes before the request goes out, without waiting for the server, and the
    // reply is ignored.
    fleets[fleetId]->formation = formation;
    Send(SetFleetFormationRequest{fleetId, formation}, Replies::Ignored());
}

void ClientManager::ChangeFleetName(int fleetId, const std::string& fleetName, OnErrorText callback) {
    Send(RenameFleetRequest{fleetId, fleetName}, Replies::Text(std::move(callback)));
}

void ClientManager::ChangeShipFleet(int shipId, int fleetId, int fleetIndex) {
    Send(ChangeShipFleetRequest{shipId, fleetId, fleetIndex});
}

void ClientManager::TransferShipToFleet(int shipId, int fleetId, OnError callback) {
    Send(ChangeShipFleetRequest{shipId, fleetId, AnySlot}, Replies::Error(std::move(callback)));
}

void ClientManager::TransferShipToHanger(int shipId, OnError callback) {
    // For ship 7 this sends a request with ship 7, fleet -1 and index -1.
    TransferShipToFleet(shipId, Hangar, std::move(callback));
}

void ClientManager::RenameShip(int shipId, const std::string& shipName, OnError callback) {
    Send(RenameShipRequest{shipId, shipName}, Replies::Error(std::move(callback)));
}

void ClientManager::GetBattleStatusRequest(const std::string& battleId,
                                           Callback<std::string, std::optional<std::string>> callback) {
    // Inside this method the bare name finds the method itself, so the namespace is needed to
    // reach the request type.
    Send(Talvane::GetBattleStatusRequest{battleId},
         [callback](const auto& request, const MessageDictionary& reply, const OptionalError& error) {
             // The battle id comes from the request that Send hands back, so the callback can
             // match the answer to its battle without a capture here. An error gives no hostname.
             callback(request.battleId, error ? std::nullopt : reply.Optional<std::string>("hostname"));
         });
}

void ClientManager::StartChallengeRequest(const std::string& targetId, const FleetDispatchRestrictions& restrictions,
                                          SectorType sectorType,
                                          Callback<ErrorText, std::optional<std::string>> callback) {
    // Create, accept and cancel share one opcode, and the state field tells them apart. A new
    // challenge starts at version 0, while accepting sends the version the caller holds.
    MessageDictionary challenge{
        {"version", 0},
        {"state", "create"},
        {"targetId", targetId},
        {"restrictions", restrictions},
        {"sectorType", sectorType},
    };
    SendRaw(Opcode::Challenge, std::move(challenge),
            [callback](std::uint8_t, const MessageDictionary& reply, const OptionalError& error) {
                // The caller gets both the error text and the id, since the id is what accepting
                // or cancelling the challenge needs later.
                callback(ErrorTextOf(error), Replies::ResultOf<std::string>(reply, error, "challengeId"));
            });
}

void ClientManager::AcceptChallengeRequest(const std::string& challengeId, int fleetId, int version) {
    SendRaw(Opcode::Challenge,
            {{"version", version}, {"state", "accept"}, {"fleetId", fleetId}, {"challengeId", challengeId}});
}

void ClientManager::CancelChallengeRequest(const std::string& challengeId) {
    SendRaw(Opcode::Challenge, {{"state", "cancel"}, {"challengeId", challengeId}});
}

} // namespace Com::Brenmoor::Talvane
