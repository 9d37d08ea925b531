/*
 * Shows one ship in the fitting editor and decides what comes after it closes. OpenShipbuild finds
 * the ship in the current station and passes it through SetShip to the editor. Setting a ship,
 * enabling the window and a station update all run the same check, which closes the window if the
 * fleet is busy.
 */
#include "windows/economy/shipyard/ShipFittingWindow.h"

#include "model/station/Station.h"
#include "tutorials/TutorialBehaviour.h"
#include "ui/windows/GameWindowController.h"
#include "ui/windows/WindowController.h"
#include "views/WorldController.h"
#include "views/maps/galaxy/MapView.h"
#include "windows/economy/shipyard/ShipFittingBuildWindow.h"

namespace Com::Brenmoor::Talvane {

namespace Windows::Shipyard {

void ShipFittingWindow::SetShip(int fleetId, const Ship& ship) {
    fleet_id = fleetId;
    idleView->SetShip(fleetId, ship);
    idleView->Object().SetActive(true);
    OnStationUpdated();
}

void ShipFittingWindow::Close() {
    GameEventWindow::Close();
    if (TutorialBehaviour::HasViewedTutorial("ViewTutRegion") || !Maps::MapView::CanViewTutorialRegion()) {
        GameWindowController::OpenFleet(-1);
        return;
    }
    // A new player is shown the way to the region where the tutorials begin.
    WindowController::CloseAll();
    WorldController::ViewGalaxyMap(0, 0);
}

void ShipFittingWindow::OnEnable() {
    GameEventWindow::OnEnable();
    SetTitle("{T:Title_ShipFitting}");
    OnStationUpdated();
}

void ShipFittingWindow::OnStationUpdated() {
    // The initial fleet_id of -1 fails this test, so enabling the window before a ship is set
    // can't close it.
    if (station && fleet_id >= 0 && station->IsFleetBusy(fleet_id)) {
        Close();
    }
}

} // namespace Windows::Shipyard

void GameWindowController::OpenShipbuild(int fleetId, int shipId) {
    const Shared<Ship> ship = StationManager::station ? StationManager::station->GetShip(shipId) : nullptr;
    if (!ship) {
        return;
    }
    FillAndOpenWindow<Windows::Shipyard::ShipFittingWindow>([&](auto& window) { window.SetShip(fleetId, *ship); });
}

} // namespace Com::Brenmoor::Talvane
