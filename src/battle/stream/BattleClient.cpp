/*
 * Keeps the wish to watch one battle apart from the connection that serves it. `ConnectAndView`
 * stores the wish, and it is sent at once on an open connection to the same server, or else by
 * `GameClient_HandleLogin`. What arrives goes on to `BattleStateManager`.
 */
#include "battle/stream/BattleClient.h"

#include "battle/stream/BattleStateManager.h"
#include "client/StaticClients.h"
#include "client/requests/BattleRequests.h"
#include "platform/Configuration.h"

namespace Com::Brenmoor::Talvane::Battles {

Ref<BattleClient> BattleClient::Instance() {
    return StaticClients::Battle.As<BattleClient>();
}

int BattleClient::Port() const {
    return Configuration::Current().battlePorts.at(0);
}

void BattleClient::ConnectAndView(const std::string& hostname, const std::string& battleId) {
    // Has to be worked out before the new hostname is stored, or the comparison would always hold.
    const bool isOnThatServer = IsConnected() && requestedHostname == hostname;
    if (isOnThatServer && requestedBattleId == battleId) {
        ObserveBattle();
        return;
    }
    requestedHostname = hostname;
    requestedBattleId = battleId;
    hasLeftBattle = false;
    SetConnectionRequest(true);
    // A new connection observes once it has logged in.
    if (isOnThatServer) {
        // Leaves the old battle before asking for the new one. The order matters here as well:
        // `UnobserveBattle` sets `hasLeftBattle` and `ObserveBattle` clears it again, so a later
        // login still observes.
        UnobserveBattle();
        ObserveBattle();
    }
}

void BattleClient::ObserveBattle() {
    hasLeftBattle = false;
    Send(ObserveBattleRequest{requestedBattleId});
}

void BattleClient::UnobserveBattle() {
    hasLeftBattle = true;
    Send(UnobserveBattleRequest{});
}

// Like the orders below, this is sent as given; whether the ship may do it is not checked here.
void BattleClient::BattleMove(int ship_id, float x, float y) const {
    Send(MoveRequest{ship_id, {x, y}});
}

void BattleClient::BattleAttack(int ship_id, int target_id, int selectedIndex) const {
    Send(AttackRequest{ship_id, target_id, selectedIndex});
}

void BattleClient::BattleTarget(int ship_id, int target_id) const {
    Send(TargetRequest{ship_id, target_id});
}

void BattleClient::BattleSupport(int ship_id, int target_id) const {
    Send(SupportRequest{ship_id, target_id});
}

void BattleClient::BattleActivateSubsystem(int ship_id) const {
    Send(ActivateSubsystemRequest{ship_id});
}

void BattleClient::BattleDeactivateSubsystem(int ship_id) const {
    Send(DeactivateSubsystemRequest{ship_id});
}

void BattleClient::CallForAid() const {
    Send(CallForAidRequest{});
}

void BattleClient::GameClient_HandleLogin() {
    // The link outlives the visit, and its return must not pull the player back into a battle that they left.
    if (!hasLeftBattle) {
        ObserveBattle();
    }
}

void BattleClient::GameClient_HandleDisconnect() {
    SecondaryClient::GameClient_HandleDisconnect();
    // Without a connection the server cannot announce the end of the battle, so the exit is forced
    // locally.
    BattleStateManager::ForceExit();
}

void BattleClient::GameClient_HandleData(std::uint8_t command, const MessageDictionary& message, const OptionalError&) {
    BattleStateManager::HandleData(command, message);
}

} // namespace Com::Brenmoor::Talvane::Battles
