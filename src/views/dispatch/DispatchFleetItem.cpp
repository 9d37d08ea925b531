/*
 * Keeps one row in line with the station's fleet. Setting the row stores the fleet's id and the
 * target's limits, fills the summary and picks a face, and each station update picks the face
 * again. The window's check for an available fleet reads that choice back from the ready face.
 */
#include "views/dispatch/DispatchFleetItem.h"

#include "model/station/Station.h"
#include "ui/controls/GenericButton.h"
#include "ui/windows/GameWindowController.h"
#include "ui/windows/SingleViewController.h"
#include "views/dispatch/SmallFleetItem.h"

namespace Com::Brenmoor::Talvane::Windows {

void DispatchFleetItem::Set(int fleetId, std::optional<FleetDispatchRestrictions> fleetRestriction) {
    fleetID = fleetId;
    restriction = std::move(fleetRestriction);
    // The station has to hold this fleet, since the result is used without a test.
    summary->Set(*station->GetFleet(fleetID));
    OnStationUpdated();
}

void DispatchFleetItem::OnEnable() {
    GameEventBehaviour::OnEnable();
    WhileEnabled(dispatchButton->OnClick, [this] { OnFleetSelected(fleetID); });
    WhileEnabled(repairButton->OnClick, [] { GameWindowController::OpenFleet(-1); });
}

void DispatchFleetItem::OnStationUpdated() {
    // Without a station or the fleet, the face shown last stays.
    if (const Shared<StationFleet> fleet = station ? station->GetFleet(fleetID) : nullptr) {
        SingleViewController(readyContainer, damagedContainer, restrictedContainer, busyContainer)
            .Show(FaceFor(*fleet));
    }
}

Ref<SceneObject> DispatchFleetItem::FaceFor(const StationFleet& fleet) const {
    // The limits come before the fleet's state: a destroyed fleet that the target refuses shows as
    // restricted, with no offer of repair. A row without limits skips this test.
    if (restriction && !restriction->IsValid(fleet)) {
        return restrictedContainer;
    }
    if (fleet.IsDestroyed()) {
        return damagedContainer;
    }
    return station->CanFleetFly(fleetID) ? readyContainer : busyContainer;
}

} // namespace Com::Brenmoor::Talvane::Windows
