/*
 * Runs the fleet window, whose tabs switch between the fleets, the hangar, the skills and the
 * upgrade. Each View method goes through ShowPage, which changes the highlighted tab and the
 * visible page together. Station updates refill the fleet list and the skill tab's count, and a
 * ship dragged to another place is sent to the server from here.
 */
#include "windows/economy/fleets/FleetWindow.h"

#include "client/ClientManager.h"
#include "model/station/Station.h"
#include "ui/controls/UISubmenuButton.h"
#include "ui/input/ScrollingArea.h"
#include "ui/layout/BehaviourExtensions.h"
#include "ui/windows/GameWindowController.h"
#include "windows/economy/fleets/FleetHangerList.h"
#include "windows/economy/fleets/FleetShipItem.h"
#include "windows/economy/modules/StationModuleInfoPopup.h"

namespace Com::Brenmoor::Talvane {

namespace Windows::Fleets {

void FleetWindow::ViewFleets(int fleetId) {
    ShowPage(fleetButton, hangerList->Object());
    hangerList->ViewFleet(fleetId);
}

void FleetWindow::ViewHanger() {
    ShowPage(hangerButton, *hangerView);
    ScrollToTop();
}

void FleetWindow::ViewSkills() {
    ShowPage(skillsButton, *skillsView);
    ScrollToTop();
}

void FleetWindow::ViewUpgrade() {
    ShowPage(upgradeButton, infoView->Object());
    ScrollToTop();
}

void FleetWindow::ScrollToTop() {
    // Aligned before the jump, as the page just shown can differ in height from the last.
    scrollingArea->AlignContent();
    scrollingArea->ScrollToPositionMulti(0, 0, false);
}

bool FleetWindow::IsViewingFleets() const {
    return hangerList->Object().IsActiveInHierarchy();
}

Ref<FleetScrollItem> FleetWindow::FirstFleetItem() const {
    // Null when another page is open or there are no fleets; front on an empty list would be
    // undefined.
    return IsViewingFleets() && hangerList->Count() > 0 ? hangerList->All().front() : nullptr;
}

void FleetWindow::OnCreate() {
    views = SingleViewController(hangerList, infoView, hangerView, skillsView);
}

void FleetWindow::OnEnable() {
    ModuleWindow::OnEnable();
    WhileEnabled(fleetButton->OnClick, [this] { ViewFleets(); });
    WhileEnabled(hangerButton->OnClick, &FleetWindow::ViewHanger);
    WhileEnabled(skillsButton->OnClick, &FleetWindow::ViewSkills);
    WhileEnabled(hangerList->OnDragMovement, &MoveShip);
    // The list is filled before the fleet page is shown and asked for a fleet.
    OnStationUpdated();
    ViewFleets();
}

void FleetWindow::OnStationUpdated() {
    ModuleWindow::OnStationUpdated();
    hangerList->Show(station->AllFleets());
    BehaviourExtensions::SendAlignEventUpwards(hangerList);
    skillsButton->SetPipCount(station->AvailableSkillPoints());
}

void FleetWindow::ShowPage(const Ref<UISubmenuButton>& tab, const SceneObject& page) {
    for (const Ref<UISubmenuButton>& each : {fleetButton, hangerButton, skillsButton, upgradeButton}) {
        each->SetHighlightOrEnabled(each == tab);
    }
    views.Show(page);
}

void FleetWindow::MoveShip(FleetShipItem& start, FleetShipItem& end) {
    // The start place must hold a ship, as it is dereferenced unchecked. A drop on its own place
    // sends nothing: from fleet 2, index 0, only another fleet or index makes a request.
    const Ship& ship = *start.HeldShip();
    if (ship.fleet != end.fleet_id || ship.fleetIndex != end.index) {
        ClientManager::ChangeShipFleet(ship._id, end.fleet_id, end.index);
    }
}

} // namespace Windows::Fleets

void GameWindowController::OpenFleet(int fleetId) {
    LoadAndOpenWindow<Windows::Fleets::FleetWindow>()->ViewFleets(fleetId);
}

void GameWindowController::OpenHanger() {
    LoadAndOpenWindow<Windows::Fleets::FleetWindow>()->ViewHanger();
}

} // namespace Com::Brenmoor::Talvane
