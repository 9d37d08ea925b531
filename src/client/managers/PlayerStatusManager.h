#pragma once

#include "base/Event.h"
#include "base/Shared.h"
#include "engine/scene/Component.h"
#include "model/social/PlayerStatus.h"

#include <optional>
#include <string>

namespace Com::Brenmoor::Talvane {

/// Knows where the player's active fleet is. The last status outlasts a lost connection, but not a change of account.
class PlayerStatusManager final : public Component {
public:
    static constexpr int NoFleet = -1;

    static inline Shared<PlayerStatus> CurrentPlayerStatus;
    static inline Event<> OnStatusChanged;

    static void SetStatus(PlayerStatus status);

    static std::optional<RegionFleetStatus> CurrentRegionFleetStatus();
    static std::optional<BattleFleetStatus> CurrentBattleFleetStatus();

    static bool HasFleetInSpace();
    static bool HasFleetInBattle();
    static bool HasAnyActiveFleet() { return HasFleetInSpace() || HasFleetInBattle(); }
    static bool HasFleetWarping();
    static bool IsRegionWarping() { return HasFleetWarping(); }

    static std::optional<std::string> BattleID();
    static std::optional<std::string> SectorID();
    /// The station's fleet that is out, or `NoFleet`.
    static int FleetID();

protected:
    void OnEnable() override;
};

} // namespace Com::Brenmoor::Talvane
