/*
 * Orders a bare hull for a fleet from one purchase definition. SetShip stores the fleet and the
 * definition and fills both areas, a press of the build button sends the request, and the reply
 * either shows an error or leads on to the fleet window. SetShip has to come before a build,
 * because the request takes its hull from the stored definition.
 */
#include "windows/economy/shipyard/ShipBuildWindow.h"

#include "client/ClientManager.h"
#include "client/requests/FleetRequests.h"
#include "model/codex/CodexDefinition.h"
#include "model/codex/ShipPurchaseDefinition.h"
#include "model/station/Station.h"
#include "runtime/sound/SoundManager.h"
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

void ShipBuildWindow::SetShip(int fleetId, Shared<ShipPurchaseDefinition> definition) {
    fleet_id = fleetId;
    purchaseDefinition = std::move(definition);
    const Ship bare{.hull = purchaseDefinition->_id};
    // The same ship stands on both sides, so the comparison has no increase to show.
    shipArea->SetShip(bare, bare);
    const Cost& price = purchaseDefinition->cost;
    // The station's build speed is applied to a fresh Cost, which leaves the definition's own
    // price as it was. The cast drops the fraction: 90.7 becomes 90.
    upgradeArea->SetCosts(
        {.time = static_cast<int>(station->GetShipBuildSpeed(static_cast<float>(price.time))), .items = price.items});
    upgradeArea->SetRequirements(purchaseDefinition->requirement);
    upgradeArea->infoText->SetText(
        Translation::TranslateString("{T:Shipyard_BuildRequires}", "name", bare.Definition()->FullName()));
}

void ShipBuildWindow::Close() {
    GameEventWindow::Close();
    GameWindowController::OpenBuildShip(fleet_id);
}

void ShipBuildWindow::OnEnable() {
    GameEventWindow::OnEnable();
    SetTitle("{T:Title_ShipUpgrade}");
    shipArea->Object().SetActive(true);
    upgradeArea->Object().SetActive(true);
    upgradeArea->buildButton->SetLabel("{T:Shipyard_BuildButton}");
    WhileEnabled(upgradeArea->buildButton->OnClick, &ShipBuildWindow::BuildButton_OnClick);
    WhileEnabled(upgradeArea->requirementsButton->OnClick, &ShipBuildWindow::ShowRequirements);
}

void ShipBuildWindow::ShowRequirements() {
    if (purchaseDefinition) {
        // A hull without requirements opens the popup with an empty set.
        GameWindowController::OpenRequirementsPopup(purchaseDefinition->requirement.value_or(Requirements{}));
    }
}

void ShipBuildWindow::OnDisable() {
    shipArea->Object().SetActive(false);
    upgradeArea->Object().SetActive(false);
    GameEventWindow::OnDisable();
}

void ShipBuildWindow::BuildButton_OnClick() {
    // Disabled before the request goes out, so that a second click cannot order a second hull
    // while the reply is pending.
    upgradeArea->buildButton->SetDisabled();
    // Only the fleet and the hull are chosen here; the equipment fields keep their defaults.
    ClientManager::Send(BuildShipRequest{.fleet_id = fleet_id, .ship_id = 0, .hull = purchaseDefinition->_id},
                        IfEnabled(this, [this](const auto&, const MessageDictionary&, const OptionalError& error) {
                            OnBuildResponse(error);
                        }));
}

void ShipBuildWindow::OnBuildResponse(const OptionalError& error) {
    if (error) {
        // The button stays disabled until the window is filled again.
        GenericPopup::OpenGenericError(*ErrorTextOf(error));
        return;
    }
    SoundManager::PlayVoice_StartingShipConstruction();
    GameWindowController::OpenFleet(-1);
}

} // namespace Windows::Shipyard

void GameWindowController::OpenNewShipbuild(int fleetId, const Shared<ShipPurchaseDefinition>& definition) {
    FillAndOpenWindow<Windows::Shipyard::ShipBuildWindow>([&](auto& window) { window.SetShip(fleetId, definition); });
}

} // namespace Com::Brenmoor::Talvane
