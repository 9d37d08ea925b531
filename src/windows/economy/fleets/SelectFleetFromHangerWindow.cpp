/*
 * Lists the station's fleets as rows and sends a hangar ship to the one the player picks. The
 * window rebuilds its rows each time it is enabled, and each row judges by itself whether its
 * fleet can take the ship. A tap travels from the row's button through OnSelect to Select, which
 * asks the server client for the transfer and then opens either that fleet or an error popup.
 */
#include "windows/economy/fleets/SelectFleetFromHangerWindow.h"

#include "client/ClientManager.h"
#include "client/managers/PlayerStatusManager.h"
#include "model/station/Station.h"
#include "ui/controls/GenericButton.h"
#include "ui/windows/GameWindowController.h"
#include "ui/windows/GenericPopup.h"

namespace Com::Brenmoor::Talvane {

namespace Windows::Fleets {

void SelectFleetMoveItem::Set(const StationFleet& fleet) {
    smallFleetItem->Set(fleet);
    SecondTick();
}

void SelectFleetMoveItem::OnEnable() {
    GameEventBehaviour::OnEnable();
    WhileEnabled(moveButton->OnClick, [this] { OnSelect(smallFleetItem->fleet_id); });
}

// Set calls this directly, so a new row has its right state at once; the later ticks look the
// fleet up again by its id.
void SelectFleetMoveItem::SecondTick() {
    const int fleetId = smallFleetItem->fleet_id;
    const Shared<StationFleet> fleet = station ? station->GetFleet(fleetId) : nullptr;
    // Fleet ids count from zero: with a cap of 3, fleets 0 to 2 are shown and fleet 3 is hidden.
    if (!fleet || fleetId >= station->FleetCap()) {
        Object().SetActive(false);
        return;
    }
    // An empty fleet has room even if CanFleetFly says no; one with ships must also be able to
    // fly.
    const bool hasRoom = fleet->IsEmpty() || (!fleet->IsFull() && station->CanFleetFly(fleetId));
    const bool accepts = hasRoom && fleetId != PlayerStatusManager::FleetID();
    readyContainer->SetActive(accepts);
    invalidContainer->SetActive(!accepts);
    moveButton->SetEnabled(accepts);
    Object().SetActive(true);
}

void SelectFleetFromHangerWindow::OnEnable() {
    GameEventWindow::OnEnable();
    fleetItems.Clear();
    for (const Shared<StationFleet>& fleet : station->AllFleets()) {
        if (fleet) {
            const Ref<SelectFleetMoveItem> row = fleetItems.Add();
            WhileEnabled(row->OnSelect, &SelectFleetFromHangerWindow::Select);
            row->Set(*fleet);
        }
    }
}

void SelectFleetFromHangerWindow::Select(int fleetId) {
    ClientManager::TransferShipToFleet(ship_id, fleetId, IfEnabled(this, [fleetId](const OptionalError& error) {
                                           if (error) {
                                               GenericPopup::OpenGenericError(*ErrorTextOf(error));
                                           } else {
                                               GameWindowController::OpenFleet(fleetId);
                                           }
                                       }));
}

} // namespace Windows::Fleets

void GameWindowController::OpenMoveShipToFleet(int shipId) {
    // The ship id may follow the opening, because the rows do not use it and only Select reads it.
    LoadAndOpenWindow<Windows::Fleets::SelectFleetFromHangerWindow>()->SetShip(shipId);
}

} // namespace Com::Brenmoor::Talvane
