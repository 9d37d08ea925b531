/*
 * Holds the latest fleet status of the player and answers questions about it from that one shared
 * pointer, which is null until SetStatus first runs and again after a change of account. The
 * queries check the pointer and the optional part they need, so they can be called at any time.
 */
#include "client/managers/PlayerStatusManager.h"

#include "client/ClientManager.h"
#include "model/regions/FleetAction.h"
#include "runtime/sound/SoundManager.h"

namespace Com::Brenmoor::Talvane {

void PlayerStatusManager::SetStatus(PlayerStatus status) {
    // Read before the status is replaced, so that the voice plays on entering a battle and not on
    // each update during it. A first status that is already in battle counts as entering.
    const bool wasInBattle = HasFleetInBattle();
    CurrentPlayerStatus = MakeShared<PlayerStatus>(std::move(status));
    if (HasFleetInBattle() && !wasInBattle) {
        SoundManager::PlayVoice_FleetUnderAttack();
    }
    OnStatusChanged();
}

std::optional<RegionFleetStatus> PlayerStatusManager::CurrentRegionFleetStatus() {
    return CurrentPlayerStatus ? CurrentPlayerStatus->regionFleetStatus : std::nullopt;
}

std::optional<BattleFleetStatus> PlayerStatusManager::CurrentBattleFleetStatus() {
    return CurrentPlayerStatus ? CurrentPlayerStatus->battleFleetStatus : std::nullopt;
}

bool PlayerStatusManager::HasFleetInSpace() {
    return CurrentPlayerStatus && CurrentPlayerStatus->regionFleetStatus;
}

bool PlayerStatusManager::HasFleetInBattle() {
    return CurrentPlayerStatus && CurrentPlayerStatus->battleFleetStatus;
}

bool PlayerStatusManager::HasFleetWarping() {
    // HasFleetInSpace must come first: it guards both the pointer and the optional that are
    // dereferenced next.
    return HasFleetInSpace() && CurrentPlayerStatus->regionFleetStatus->action == FleetAction::WarpOut;
}

std::optional<std::string> PlayerStatusManager::BattleID() {
    return HasFleetInBattle() ? std::optional(CurrentPlayerStatus->battleFleetStatus->battleId) : std::nullopt;
}

std::optional<std::string> PlayerStatusManager::SectorID() {
    return HasFleetInSpace() ? std::optional(CurrentPlayerStatus->regionFleetStatus->sectorId) : std::nullopt;
}

int PlayerStatusManager::FleetID() {
    // A fleet in space takes precedence if the status carries both parts.
    if (HasFleetInSpace()) {
        return CurrentPlayerStatus->regionFleetStatus->stationFleetId;
    }
    return HasFleetInBattle() ? CurrentPlayerStatus->battleFleetStatus->stationFleetId : NoFleet;
}

void PlayerStatusManager::OnEnable() {
    // OnStatusChanged is not raised here, so listeners are not told of the reset.
    WhileEnabled(ClientManager::HandleAccountChanged, [] { CurrentPlayerStatus = nullptr; });
}

} // namespace Com::Brenmoor::Talvane
