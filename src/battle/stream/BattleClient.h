#pragma once

#include "client/SecondaryClient.h"

namespace Com::Brenmoor::Talvane::Battles {

/// The connection to the server of a live battle: it asks to observe one battle, hands what arrives to the
/// `BattleStateManager`, and carries the player's orders. No order is answered, and one sent while offline is lost.
class BattleClient final : public SecondaryClient {
public:
    /// `StaticClients::Battle`, as what it is.
    static Ref<BattleClient> Instance();

    std::optional<std::string> Hostname() const override { return requestedHostname; }
    int Port() const override;

    void ConnectAndView(const std::string& hostname, const std::string& battleId);
    void ObserveBattle();
    /// The server ends the stream in answer. The connection stays.
    void UnobserveBattle();

    // Ships and targets are named by their entity ids.
    void BattleMove(int ship_id, float x, float y) const;
    void BattleAttack(int ship_id, int target_id, int selectedIndex) const;
    void BattleTarget(int ship_id, int target_id) const;
    void BattleSupport(int ship_id, int target_id) const;
    void BattleActivateSubsystem(int ship_id) const;
    void BattleDeactivateSubsystem(int ship_id) const;
    void CallForAid() const;

protected:
    void GameClient_HandleLogin() override;
    void GameClient_HandleDisconnect() override;
    void GameClient_HandleData(std::uint8_t command, const MessageDictionary& message, const OptionalError&) override;

private:
    std::optional<std::string> requestedHostname;
    std::string requestedBattleId;
    bool hasLeftBattle = false;
};

} // namespace Com::Brenmoor::Talvane::Battles
