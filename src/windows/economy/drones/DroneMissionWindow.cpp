/*
 * Lists the current missions for one drone and sends it on the one chosen. A choice passes from
 * the row through the list's event to the window, which sends the request and closes without
 * waiting for the reply. The list is rebuilt at every station update, and the window closes by
 * itself once the drone has a job.
 */
#include "windows/economy/drones/DroneMissionWindow.h"

#include "base/Culture.h"
#include "client/ClientManager.h"
#include "client/managers/DroneManager.h"
#include "model/station/Station.h"
#include "runtime/sound/SoundManager.h"
#include "ui/controls/GenericButton.h"
#include "ui/render/Picture.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/windows/GameWindowController.h"
#include "ui/windows/GenericPopup.h"
#include "windows/economy/drones/DroneBayWindow.h"

namespace Com::Brenmoor::Talvane {

namespace Windows::Drones {

void DroneMissionItem::Set(const DroneMissionDefinition& mission) {
    missionType = mission._id;
    missionLabel->SetText(mission.DescriptionShort());
    descriptionLabel->SetText(mission.DescriptionLong());
    levelLabel->SetText(DisplayFormat("{{T:DroneMission_Level|a:{0:N0}}}", mission.droneBayLevel + 1));
    const Shared<Station>& station = StationManager::station;
    // Both levels count from 0, so a bay at index 2 can fly a mission labelled level 3. Without a
    // station the button stays disabled.
    dispatchButton->SetEnabled(station && DroneBayLevel(*station) >= mission.droneBayLevel);
    using enum DroneMissionType;
    switch (mission._id) {
    case AsteroidBeltOre:
    case AsteroidBeltHelium:
    case AsteroidBeltPyrite:
        iconSprite->SetSprite(asteroidIcon);
        break;
    case DestroyedShipCores:
    case DestroyedShipResearch:
        iconSprite->SetSprite(shipIcon);
        break;
    case TraderChips:
        iconSprite->SetSprite(distressIcon);
        break;
    // Other missions leave the icon as it was.
    default:
        break;
    }
}

void DroneMissionItem::OnEnable() {
    WhileEnabled(dispatchButton->OnClick, &DroneMissionItem::DispatchButton_OnClick);
}

void DroneMissionItemList::OnItemAdded(DroneMissionItem& row) {
    row.OnDispatchSelect.Add(this, &DroneMissionItemList::Row_OnDispatchSelect);
}

// Undoes the subscription made when the row was added, so that a row taken out no longer reports
// to this list.
void DroneMissionItemList::OnItemRemoved(DroneMissionItem& row) {
    row.OnDispatchSelect.Remove(this, &DroneMissionItemList::Row_OnDispatchSelect);
}

void DroneMissionWindow::Set(const DroneInfo& info) {
    drone = info;
    // Set and OnEnable both end in this update, which does nothing until the station and the drone
    // are known. So the window fills whichever of them comes first.
    OnStationUpdated();
}

void DroneMissionWindow::OnEnable() {
    GameEventWindow::OnEnable();
    SetTitle("{T:Title_DroneMissions}");
    WhileEnabled(items->OnDispatchSelect, &DroneMissionWindow::Items_OnDispatchSelect);
    OnStationUpdated();
}

void DroneMissionWindow::OnStationUpdated() {
    if (!station || !drone) {
        return;
    }
    droneNameLabel->SetText(Format("{{T:Drones_{0}}}", drone->Id()));
    // An unbuilt bay reads as level 0, below every mission.
    droneLevelLabel->SetText(Format("{{T:DroneMission_Level|a:{0}}}", DroneBayLevel(*station) + 1));
    // One job per drone: if its queue is taken, there is nothing left to choose. The test comes
    // before the rows are built, and also closes a window opened for a drone that is already out.
    if (station->production.Get(drone->queue)) {
        Close();
        return;
    }
    // Without this, each station update would add the same missions again below the old rows.
    items->Clear(false);
    for (const DroneMissionDefinition& mission : DroneManager::GetCurrentMissions()) {
        const Ref<DroneMissionItem> row = items->Create();
        row->Set(mission);
        items->Add(row);
    }
}

void DroneMissionWindow::Items_OnDispatchSelect(DroneMissionType mission) {
    if (!drone) {
        return;
    }
    // Captures nothing of the window, which closes at once: the outcome is told all the same.
    ClientManager::DispatchDrones(drone->Id(), mission, [](const ErrorText& error) {
        if (error) {
            GenericPopup::OpenGenericError(*error);
        } else {
            SoundManager::PlayVoice_DronesDispatched();
        }
    });
    // Runs right after the request is sent, so the player can't pick a second mission for the same
    // drone here.
    Close();
}

} // namespace Windows::Drones

void GameWindowController::OpenDroneMissions(const DroneInfo& droneInfo) {
    // The drone is handed over through Set, because the window shows no missions without one.
    FillAndOpenWindow<Windows::Drones::DroneMissionWindow>(
        [&](Windows::Drones::DroneMissionWindow& window) { window.Set(droneInfo); });
}

} // namespace Com::Brenmoor::Talvane
