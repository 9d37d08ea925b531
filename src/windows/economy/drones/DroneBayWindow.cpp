/*
 * Runs the drone bay's rows and the switch between its two pages. A row stores no copy of its job:
 * each refresh reads the station's production and derives the button, the countdown and the texts
 * from it, and a click reads it again to choose between opening the missions and recalling. The
 * one state a row adds is the flag for a recall under way. The reply to that recall clears the
 * flag and then shows the rewards or the error.
 */
#include "windows/economy/drones/DroneBayWindow.h"

#include "base/Culture.h"
#include "client/ClientManager.h"
#include "model/station/Station.h"
#include "ui/controls/GenericButton.h"
#include "ui/controls/ProgressBars.h"
#include "ui/controls/UISubmenuButton.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/text/DateTimeExtensions.h"
#include "ui/windows/GameWindowController.h"
#include "ui/windows/GenericPopup.h"
#include "windows/economy/modules/StationModuleInfoPopup.h"

namespace Com::Brenmoor::Talvane {

namespace Windows::Drones {

int DroneBayLevel(const Station& station) {
    const std::optional<StationModule> bay = station.GetModule(ModuleType::DroneBay);
    // Being below 0, it fails the test against even a mission for level index 0, so callers can
    // compare without first asking whether the bay exists.
    return bay ? bay->level : -1;
}

std::optional<DroneProduction> DroneBayItem::production() const {
    return station->production.GetDrone(droneType);
}

DroneInfo DroneBayItem::droneInfo() const {
    // A drone without an entry in the station is shown from a DroneInfo that holds just its type.
    return station->GetDroneInfo(droneType).value_or(DroneInfo{droneType});
}

void DroneBayItem::Refresh() {
    if (!station) {
        return;
    }
    const std::optional<DroneProduction> job = production();
    if (!job) {
        actionButton->SetLabel("{T:Drones_ButtonDispatch}");
        actionButton->SetEnabled();
    } else if (job->IsComplete()) {
        actionButton->SetLabel("{T:Drones_ButtonRecall}");
        actionButton->SetEnabled();
    } else {
        actionButton->SetLabel("{T:Drones_ButtonBusy}");
        actionButton->SetDisabled();
    }
    // Must follow the choice above, which enables the button for a finished job. While the recall
    // is under way the job may still be listed as complete.
    if (isSendingRequest) {
        actionButton->SetDisabled();
    }
    busyContainer->SetActive(job.has_value());
    idleContainer->SetActive(!job);
    if (job) {
        timeText->SetText(DateTimeExtensions::NiceCountdown(job->TimeRemaining(), true));
        progressBar->value = job->Progress();
    }
    const DroneInfo drone = droneInfo();
    // Doubled braces come out as single ones, so an id of X gives the text key {T:Drones_X}.
    nameText->SetText(Format("{{T:Drones_{0}}}", drone.Id()));
    // Levels count from 0 in the data and from 1 on the screen.
    levelText->SetText(Format("{{T:Drones_Level|a:{0}}}", drone.CurrentLevel() + 1));
    levelProgressBar->value = drone.Progress();
    expText->SetText(DisplayFormat("{{T:Drones_Exp|a:{0:N0}|b:{1:N0}}}", drone.currentExp, drone.NextLevelExp()));
    missionText->SetText(job ? Format("{{T:DroneMission_{0}Short}}", job->missionType) : "{T:Drones_Idle}");
}

void DroneBayItem::OnEnable() {
    GameEventBehaviour::OnEnable();
    WhileEnabled(actionButton->OnClick, &DroneBayItem::ActionButton_OnClick);
    // Fills the row at once, without waiting for the next second or station update.
    Refresh();
}

void DroneBayItem::ActionButton_OnClick() {
    const std::optional<DroneProduction> job = production();
    if (!job) {
        GameWindowController::OpenDroneMissions(droneInfo());
    } else if (job->IsComplete() && !isSendingRequest) {
        // Set before the request goes out, so that the refresh at the end of this method disables
        // the button and a second click sends nothing.
        isSendingRequest = true;
        // The station update of the reply may have closed the bay, and this row with it.
        ClientManager::RecallDrones(droneInfo().Id(),
                                    [row = Ref(this)](const ErrorText& error, const ClientManager::Rewards& rewards) {
                                        if (!row) {
                                            return;
                                        }
                                        // Cleared before the test for an active row. Otherwise a
                                        // row hidden during the request would come back with its
                                        // button disabled for good.
                                        row->isSendingRequest = false;
                                        if (!row->IsActiveAndEnabled()) {
                                            return;
                                        }
                                        row->Refresh();
                                        if (error) {
                                            GenericPopup::OpenGenericError(*error);
                                        } else {
                                            // A reply without rewards opens the popup with an
                                            // empty inventory.
                                            GameWindowController::OpenItemRewardsPopup(rewards.value_or(Inventory()));
                                        }
                                    });
    }
    Refresh();
}

void DroneBayWindow::ViewUpgrade() {
    ShowPage(infoView->Object());
}

void DroneBayWindow::OnCreate() {
    // Needs both containers to be assigned already, and has to run before ShowPage uses the
    // controller.
    _views = SingleViewController(dronesContainer, infoView);
}

void DroneBayWindow::OnEnable() {
    ModuleWindow::OnEnable();
    WhileEnabled(dronesButton->OnClick, &DroneBayWindow::ViewDrones);
    // Each time the window is enabled it starts on the drones, whichever page was left open.
    ViewDrones();
}

void DroneBayWindow::ShowPage(const SceneObject& page) {
    // Pages are told apart by address, and whatever is not the drones' container counts as the
    // upgrade page.
    dronesButton->SetHighlightOrEnabled(dronesContainer == &page);
    upgradeButton->SetHighlightOrEnabled(dronesContainer != &page);
    _views.Show(page);
}

} // namespace Windows::Drones

void GameWindowController::OpenDroneBay() {
    LoadAndOpenWindow<Windows::Drones::DroneBayWindow>();
}

} // namespace Com::Brenmoor::Talvane
