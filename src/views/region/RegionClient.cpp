/*
 * Turns pushes from the region server into calls on the store, and orders of the player's fleet
 * into outgoing commands. An incoming opcode is looked up in a table of routes, whose entry reads
 * the payload and passes it to the store; `RegionView` listens to the store's events. Sending an
 * order changes nothing in the store. Closing the connection and losing it both empty the store,
 * and each update copies the server's time into the clock that the visuals interpolate by.
 */
#include "views/region/RegionClient.h"

#include "client/StaticClients.h"
#include "client/managers/PlayerStatusManager.h"
#include "platform/Configuration.h"

namespace Com::Brenmoor::Talvane::Regions {
namespace {

/// Reads a push and hands it to the store.
struct Route {
    std::uint8_t opCode;
    void (*deliver)(RegionWorld&, const MessageDictionary&);
};

// Opcode and reader both come from the payload type, so a route cannot pair one message's number
// with another's reader. That type also picks the right overload of `Add`, `Remove` or `Apply`.
// The lambda captures nothing, which lets it become the plain function pointer in `deliver`.
template <class Payload, void (RegionWorld::*operation)(const Payload&)>
constexpr Route RouteTo{Payload::OpCode, [](RegionWorld& world, const MessageDictionary& message) {
                            (world.*operation)(Payload::Read(message));
                        }};

constexpr std::array Routes{
    RouteTo<AddTotemPayload, &RegionWorld::Add>,
    RouteTo<RemoveTotemPayload, &RegionWorld::Remove>,
    RouteTo<TotemBattleUpdatePayload, &RegionWorld::Apply>,
    RouteTo<AddEntityPayload, &RegionWorld::Add>,
    RouteTo<RemoveEntityPayload, &RegionWorld::Remove>,
    RouteTo<MoveEntityPayload, &RegionWorld::Apply>,
    RouteTo<UpdateResourcesPayload, &RegionWorld::Apply>,
    RouteTo<UpdateBattlePayload, &RegionWorld::Apply>,
    RouteTo<SetAnimationPayload, &RegionWorld::Apply>,
    RouteTo<RemoveComponentPayload, &RegionWorld::Apply>,
    RouteTo<UpdateShieldPayload, &RegionWorld::Apply>,
    RouteTo<ChangeCorporationPayload, &RegionWorld::Apply>,
    RouteTo<UpdateBountyPayload, &RegionWorld::Apply>,
    RouteTo<BuildingUpdatePayload, &RegionWorld::Apply>,
};

} // namespace

RegionClient& RegionClient::Create() {
    const auto build = [](SceneObject& object) {
        object.Add<GameClient>();
        RegionWorld& world = object.Add<RegionWorld>();
        // Has to be set here, because `GameClient_HandleData` uses the store without testing for
        // it.
        object.Add<RegionClient>().regionWorld = world;
    };
    return *SceneObject::Build("Region connection", build).Get<RegionClient>();
}

RegionClient& RegionClient::Instance() {
    // A reference cast, so a published client of another type throws instead of giving null.
    return dynamic_cast<RegionClient&>(*StaticClients::Region);
}

std::optional<std::string> RegionClient::Hostname() const {
    const std::optional<RegionFleetStatus> status = PlayerStatusManager::CurrentRegionFleetStatus();
    return status ? std::optional(status->hostname) : std::nullopt;
}

int RegionClient::Port() const {
    return Configuration::Current().regionPorts.at(0);
}

void RegionClient::Disconnect() {
    SecondaryClient::Disconnect();
    UnloadWorld();
}

void RegionClient::SendMoveRequest(Vector2 position) const {
    SendCommand(RegionOpcode::Move, {{"x", position.x}, {"y", position.y}});
}

void RegionClient::SendMineRequest(int targetId) const {
    SendCommand(RegionOpcode::Mine, {{"t", targetId}});
}

void RegionClient::SendStartBattleRequest(int targetId) const {
    SendCommand(RegionOpcode::StartBattle, {{"t", targetId}});
}

void RegionClient::SendJoinBattleRequest(const std::string& battleId, BattleSide side) const {
    // The side travels as the enum's number, so the values of `BattleSide` are part of the
    // protocol.
    SendCommand(RegionOpcode::JoinBattle, {{"i", battleId}, {"s", static_cast<int>(side)}});
}

void RegionClient::SendBombardTargetRequest(int targetId) const {
    SendCommand(RegionOpcode::BombardTarget, {{"t", targetId}});
}

void RegionClient::SendSalvageRequest(int targetId) const {
    SendCommand(RegionOpcode::Salvage, {{"t", targetId}});
}

void RegionClient::SendFleetJumpRequest(int targetId) const {
    SendCommand(RegionOpcode::FleetJump, {{"t", targetId}});
}

void RegionClient::OnUpdate() {
    SecondaryClient::OnUpdate();
    // Static, because `RegionEntityVisual::InterpolationTime` reads it without an instance.
    ServerClock = Client()->ServerTime();
}

void RegionClient::GameClient_HandleDisconnect() {
    SecondaryClient::GameClient_HandleDisconnect();
    UnloadWorld();
}

void RegionClient::GameClient_HandleData(std::uint8_t opCode, const MessageDictionary& message, const OptionalError&) {
    // An opcode without a route is dropped silently and leaves the store as it is.
    if (const auto route = std::ranges::find(Routes, opCode, &Route::opCode); route != Routes.end()) {
        route->deliver(*regionWorld, message);
    }
}

void RegionClient::SendCommand(RegionOpcode opCode, MessageDictionary message) const {
    Send(static_cast<std::uint8_t>(opCode), std::move(message));
}

void RegionClient::UnloadWorld() const {
    // The store may have gone first when their object is being destroyed.
    if (regionWorld) {
        regionWorld->Unload();
    }
}

} // namespace Com::Brenmoor::Talvane::Regions
