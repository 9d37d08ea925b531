/*
 * Shows what a fleet's repair costs and starts it on request. Station updates and the client's
 * answer both lead to OnStationUpdated, which redraws the whole panel from the station and
 * isLoading.
 */
#include "windows/economy/fleets/FleetRepairPanel.h"

#include "base/Strings.h"
#include "client/ClientManager.h"
#include "model/station/Station.h"
#include "runtime/sound/SoundManager.h"
#include "ui/controls/GenericButton.h"
#include "ui/items/InventoryList.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/text/DateTimeExtensions.h"
#include "ui/windows/GenericPopup.h"

namespace Com::Brenmoor::Talvane::Windows::Fleets {

// isLoading is raised before the redraw, which disables the button, so a second tap cannot send
// the request twice. IfAlive lets the answer through even while the panel is disabled.
void FleetRepairPanel::Repair() {
    isLoading = true;
    OnStationUpdated();
    ClientManager::FleetRepair(fleet_id, IfAlive(this, &FleetRepairPanel::OnRepairResponse));
}

void FleetRepairPanel::OnEnable() {
    GameEventBehaviour::OnEnable();
    WhileEnabled(repairButton->OnClick, &FleetRepairPanel::Repair);
    OnStationUpdated();
}

void FleetRepairPanel::OnStationUpdated() {
    if (!station || !station->GetFleet(fleet_id)) {
        return;
    }
    // Set while any fleet is in repair, not just this one.
    const bool isRepairing = station->production.fleet.has_value();
    const Cost cost = station->GetFleetRepairCost(fleet_id);
    timerDisplay->SetText(DateTimeExtensions::NiceCountdown(cost.Duration(), true));
    repairButton->SetSpends(cost.items);
    repairButton->SetEnabled(!isLoading && !isRepairing && station->inventory.Contains(cost.items));
    costList->Load(cost.items);
    repairIdleContainer->SetActive(!isRepairing);
    repairBusyContainer->SetActive(isRepairing);
}

void FleetRepairPanel::OnRepairResponse(const ErrorText& error) {
    // Cleared before the early return, or a panel hidden during the request would come back with
    // its button disabled.
    isLoading = false;
    if (!IsActiveAndEnabled()) {
        return;
    }
    OnStationUpdated();
    if (Strings::IsNullOrEmpty(error)) {
        SoundManager::PlayVoice_StartingShipRepair();
    } else {
        GenericPopup::OpenGenericError(*error);
    }
}

} // namespace Com::Brenmoor::Talvane::Windows::Fleets
