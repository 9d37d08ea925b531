/*
 * Runs the choice of a fleet from opening the window to calling back. Opening it stores the target
 * and the callback, fills the panels and builds a row for each fleet that has ships. A click on a
 * row's dispatch button comes back through the row's event, closes the window and hands target and
 * fleet id to the caller. Fleet status changes only swap the panels, since each row follows the
 * station by itself.
 */
#include "views/dispatch/DispatchFleetWindow.h"

#include "client/managers/PlayerStatusManager.h"
#include "model/station/Station.h"
#include "ui/controls/GenericButton.h"
#include "ui/render/Picture.h"
#include "ui/render/SpriteExtensions.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/text/Translation.h"
#include "ui/text/TranslationConsts.h"
#include "views/WorldController.h"
#include "views/dispatch/DispatchFleetRestrictions.h"

namespace Com::Brenmoor::Talvane {

void GameWindowController::DispatchFleet(const FleetDispatchSettings& settings, const FleetSelected& onFleetSelected) {
    LoadAndOpenWindow<Windows::DispatchFleetWindow>()->SelectFleet(settings, onFleetSelected);
}

namespace Windows {

void DispatchFleetWindow::SelectFleet(const FleetDispatchSettings& target, FleetSelected onFleetSelected) {
    // Stored first, because the panels and the rows below read the target from here.
    settings = target;
    OnFleetSelected = std::move(onFleetSelected);

    const Station& station = *StationManager::station;
    restrictionDisplay->Set(target.restrictions);
    // The refusal names the player's own league, and is prepared even when the list is shown
    // instead.
    SpriteExtensions::SetLeagueIconLarge(restrictedLeagueIcon, station.League());
    restrictedText->SetText(Translation::TranslateString(
        "{T:Dispatch_LeagueRestricted}", "a",
        Translation::TranslateString(TranslationConsts::LeagueClassLabel(station.League()))));
    UpdateContainers();
    ListFleets(station);
}

void DispatchFleetWindow::SelectFleet(int fleetId) {
    Close();
    // The callback is taken out of the member before it runs, so it cannot run twice, and one that
    // opens this window for a new target does not lose the new callback.
    if (const FleetSelected callback = std::exchange(OnFleetSelected, {})) {
        callback(settings.value(), fleetId);
    }
}

bool DispatchFleetWindow::HasFirstItemAvailable() const {
    // An id of 0 is not enough: the row has to show its ready face too.
    return std::ranges::any_of(fleetList, [](const auto& row) { return row->FleetID() == 0 && row->IsAvailable(); });
}

void DispatchFleetWindow::OnCreate() {
    fleetList = UITemplateList(fleetItemTemplate);
}

void DispatchFleetWindow::OnEnable() {
    Window::OnEnable();
    WhileEnabled(PlayerStatusManager::OnStatusChanged, &DispatchFleetWindow::UpdateContainers);
    WhileEnabled(viewFleetButton->OnClick, [this] {
        Close();
        WorldController::ViewFleet(false);
    });
    // The status may have changed while the window was closed. On the very first opening there is
    // no target yet, and this does nothing.
    UpdateContainers();
}

void DispatchFleetWindow::OnDisable() {
    Window::OnDisable();
    // Rows are built only when a target is set, so a reopened window has an empty list until then.
    fleetList.Clear();
}

void DispatchFleetWindow::ListFleets(const Station& station) {
    fleetList.Clear();
    for (const Shared<StationFleet>& fleet : station.AllFleets()) {
        // The station's list can hold null entries and fleets without ships, and neither gets a
        // row.
        if (fleet && !fleet->IsEmpty()) {
            const Ref<DispatchFleetItem> row = fleetList.Add();
            row->Set(fleet->_id, settings->restrictions);
            row->Object().SetActive(true);
            row->OnFleetSelected.Add(this, [this](int fleetId) { SelectFleet(fleetId); });
        }
    }
}

void DispatchFleetWindow::UpdateContainers() {
    if (!settings || !StationManager::station) {
        return;
    }
    // A fleet that is out outranks a refused league: with both, only the busy panel shows. The
    // three conditions exclude each other, so exactly one panel is on.
    const bool isBusy = PlayerStatusManager::HasAnyActiveFleet();
    const bool isAdmitted = settings->restrictions.IsValid(StationManager::station->League());
    listContainer->SetActive(!isBusy && isAdmitted);
    busyContainer->SetActive(isBusy);
    restrictedContainer->SetActive(!isBusy && !isAdmitted);
}

} // namespace Windows
} // namespace Com::Brenmoor::Talvane
