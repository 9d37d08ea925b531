/*
 * Wires the second tick and the station, corporation and fleet status events to the hooks while
 * the component is enabled, so a derived class overrides hooks instead of subscribing itself.
 */
#include "client/GameEventBehaviour.h"

#include "client/managers/PlayerStatusManager.h"
#include "runtime/CoroutineSurrigate.h"

namespace Com::Brenmoor::Talvane {

void GameEventBehaviour::OnEnable() {
    WhileEnabled(CoroutineSurrigate::TickEverySecond, &GameEventBehaviour::SecondTick);
    WhileEnabled(StationManager::OnStationUpdate, &GameEventBehaviour::OnStationUpdated);
    WhileEnabled(CorporationManager::OnCorporationUpdate, &GameEventBehaviour::OnCorporationUpdate);
    WhileEnabled(PlayerStatusManager::OnStatusChanged, &GameEventBehaviour::OnStationUpdated);
}

} // namespace Com::Brenmoor::Talvane
