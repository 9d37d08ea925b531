#pragma once

#include "client/SecondaryClient.h"
#include "model/battles/BattleOverview.h"
#include "net/client/Opcode.h"
#include "views/region/RegionWorld.h"

namespace Com::Brenmoor::Talvane::Regions {

/// The connection to the server of the region that the player's fleet is in. It sends the fleet's commands, none of
/// which is answered directly, and feeds the store with what the server pushes.
class RegionClient final : public SecondaryClient {
public:
    /// The region server's time in this frame, or the device's while there is no connection.
    static inline DateTime ServerClock = DateTime::UtcNow();

    /// Adds an object with the connection and its store to the scene.
    static RegionClient& Create();
    /// The one that `StaticClients` publishes.
    static RegionClient& Instance();

    Ref<RegionWorld> regionWorld;

    std::optional<std::string> Hostname() const override;
    int Port() const override;
    void Disconnect() override;

    void SendMoveRequest(Vector2 position) const;
    void SendMineRequest(int targetId) const;
    void SendStartBattleRequest(int targetId) const;
    void SendJoinBattleRequest(const std::string& battleId, BattleSide side) const;
    void SendBombardTargetRequest(int targetId) const;
    void SendSalvageRequest(int targetId) const;
    /// The target is a gate among the items of the region's overview.
    void SendFleetJumpRequest(int targetId) const;

protected:
    void OnUpdate() override;
    void GameClient_HandleDisconnect() override;
    void GameClient_HandleData(std::uint8_t opCode, const MessageDictionary& message,
                               const OptionalError& error) override;

private:
    void SendCommand(RegionOpcode opCode, MessageDictionary message) const;
    void UnloadWorld() const;
};

} // namespace Com::Brenmoor::Talvane::Regions
