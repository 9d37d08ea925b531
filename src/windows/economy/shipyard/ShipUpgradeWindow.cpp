/*
 * Compares a ship's present hull with the one it can become, shows the cost and requirements, and
 * sends the upgrade request. The upgrade is looked up from the ship's hull each time it is needed
 * instead of being stored. A response without an error closes the window, and closing it asks for
 * the fitting window of the same ship.
 */
#include "windows/economy/shipyard/ShipUpgradeWindow.h"

#include "client/ClientManager.h"
#include "client/requests/FleetRequests.h"
#include "model/codex/CodexDefinition.h"
#include "model/codex/ShipDefinition.h"
#include "model/codex/ShipUpgradeDefinition.h"
#include "model/station/Station.h"
#include "ui/controls/GenericButton.h"
#include "ui/input/InputElement.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/text/Translation.h"
#include "ui/windows/GameWindowController.h"
#include "ui/windows/GenericPopup.h"
#include "windows/economy/shipyard/LargeShipInfoArea.h"
#include "windows/economy/shipyard/ShipBuildRequirementArea.h"

namespace Com::Brenmoor::Talvane {

namespace Windows::Shipyard {
namespace {

// Builds a translation token with the mark filled in, so a hull of mark 2 gives {T:ShipMark|mk:2}.
std::string MarkOf(const Ship& ship) {
    return "{T:ShipMark|mk:" + std::to_string(ship.Definition()->mark) + "}";
}

} // namespace

Shared<ShipUpgradeDefinition> ShipUpgradeWindow::upgradeDefinition() const {
    return CodexDefinition::GetShipUpgradeDefintionFromHull(ship->hull);
}

// The ship must exist and its hull must have an upgrade, since neither pointer is tested here.
// OpenShipUpgrade checks both first.
void ShipUpgradeWindow::SetShip(int fleetId, Shared<Ship> value) {
    fleet_id = fleetId;
    ship = std::move(value);
    const Shared<ShipUpgradeDefinition> upgrade = upgradeDefinition();
    // Bare hulls on both sides, so that what is fitted plays no part.
    const Ship before{.hull = ship->hull};
    const Ship after{.hull = upgrade->newHull};
    shipArea->SetShip(before, after);
    upgradeArea->SetCosts(upgrade->cost);
    upgradeArea->SetRequirements(upgrade->requirement);
    upgradeArea->infoText->SetText(Translation::TranslateString("{T:Shipyard_UpgradeRequires}",
                                                                {{"from", MarkOf(before)}, {"to", MarkOf(after)}}));
}

void ShipUpgradeWindow::Close() {
    GameEventWindow::Close();
    // Only the ids are passed on: OpenShipbuild looks the ship up in the station again and opens
    // nothing if it is no longer there.
    GameWindowController::OpenShipbuild(fleet_id, ship->_id);
}

void ShipUpgradeWindow::OnEnable() {
    GameEventWindow::OnEnable();
    SetTitle("{T:Title_ShipUpgrade}");
    // The layout builds both areas hidden and OnDisable hides them again, so they have to be shown
    // on each enable.
    shipArea->Object().SetActive(true);
    upgradeArea->Object().SetActive(true);
    upgradeArea->buildButton->SetLabel("{T:Shipyard_UpgradeButton}");
    WhileEnabled(upgradeArea->buildButton->OnClick, &ShipUpgradeWindow::BuildButton_OnClick);
    WhileEnabled(upgradeArea->requirementsButton->OnClick, &ShipUpgradeWindow::ShowRequirements);
}

void ShipUpgradeWindow::ShowRequirements() {
    if (const Shared<ShipUpgradeDefinition> upgrade = upgradeDefinition()) {
        // An upgrade without requirements still opens the popup, with a default Requirements.
        GameWindowController::OpenRequirementsPopup(upgrade->requirement.value_or(Requirements{}));
    }
}

void ShipUpgradeWindow::OnDisable() {
    shipArea->Object().SetActive(false);
    upgradeArea->Object().SetActive(false);
    GameEventWindow::OnDisable();
}

void ShipUpgradeWindow::BuildButton_OnClick() {
    // Disabled before the request is sent, so that a second click can't send another while the
    // first is under way.
    upgradeArea->buildButton->SetDisabled();
    ClientManager::Send(UpgradeShipRequest{.ship_id = ship->_id, .upgrade_id = upgradeDefinition()->_id},
                        IfEnabled(this, [this](const auto&, const MessageDictionary&, const OptionalError& error) {
                            OnUpgradeResponse(error);
                        }));
}

void ShipUpgradeWindow::OnUpgradeResponse(const OptionalError& error) {
    if (error) {
        GenericPopup::OpenGenericError(*ErrorTextOf(error));
        return;
    }
    Close();
}

} // namespace Windows::Shipyard

void GameWindowController::OpenShipUpgrade(int fleetId, int shipId) {
    const Shared<Ship> ship = StationManager::station ? StationManager::station->GetShip(shipId) : nullptr;
    // Turns away the preview ship, an id the station doesn't have and a hull with no next mark.
    if (shipId == Ship::PreviewId || !ship || !CodexDefinition::GetShipUpgradeDefintionFromHull(ship->hull)) {
        return;
    }
    FillAndOpenWindow<Windows::Shipyard::ShipUpgradeWindow>([&](auto& window) { window.SetShip(fleetId, ship); });
}

} // namespace Com::Brenmoor::Talvane
