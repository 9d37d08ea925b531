/*
 * Keeps the fleet corner of the home screen in step with the player's fleet. OnStationUpdated
 * fills in the name, strength and ship rows, and ends in UpdateStatus, which sets the stripe, the
 * warnings and the buttons. SecondTick repeats UpdateStatus alone, as battle and warp can change
 * while the station does not. The icons on the fleet button are refreshed more often still, by a
 * tick of their own.
 */
#include "startup/home/FleetStatusArea.h"

#include "base/Culture.h"
#include "client/ClientManager.h"
#include "client/managers/PlayerStatusManager.h"
#include "client/managers/RegionOverviewManager.h"
#include "model/ColorPallet.h"
#include "model/codex/ShipDefinition.h"
#include "model/station/Station.h"
#include "runtime/CoroutineSurrigate.h"
#include "startup/home/TinyFleetItem.h"
#include "ui/text/Translation.h"
#include "views/WorldController.h"

namespace Com::Brenmoor::Talvane::Startup {
namespace {

// The order of the tests is the order of urgency: a fleet that is both in battle and warping gets
// red. White stands for no fleet in space.
Color StripeColor() {
    if (PlayerStatusManager::HasFleetInBattle()) {
        return {1, 0, 0};
    }
    if (PlayerStatusManager::HasFleetWarping()) {
        return {0, 0.43F, 0.56F};
    }
    return PlayerStatusManager::HasFleetInSpace() ? Color{0, 1, 0} : Color::White();
}

} // namespace

// The argument counts damage, not health. When it equals DestroyedDamage, health is 0 and the
// translated word takes the place of a percentage; the colour follows health in both cases.
std::string FleetStatusArea::RepairTag(int repair) {
    const int health = StationFleet::DestroyedDamage - repair;
    return ColorPallet::SetColorTag(health == 0 ? "{T:Home_ShipDestroyed}" : Format("{0}%", health),
                                    HealthColor(health));
}

void FleetStatusArea::OnEnable() {
    GameEventBehaviour::OnEnable();
    WhileEnabled(viewHomeButton->OnClick, [] { WorldController::ViewHome(); });
    WhileEnabled(viewGalaxyButton->OnClick, [] { WorldController::ViewGalaxyMap(0, 0); });
    WhileEnabled(viewFleetButton->OnClick, [] { WorldController::ViewFleet(true); });
    WhileEnabled(viewAttackButton->OnClick, [] { WorldController::ViewBattle(); });
    WhileEnabled(recallFleetButton->OnClick, [] { ClientManager::RecallFleet(); });
    // The view can change at any moment, so the icons do not wait for SecondTick.
    WhileEnabled(CoroutineSurrigate::TickEveryTenthSecond, &FleetStatusArea::UpdateIcons);
    // A fleet without a name shows ours, and the label shows names as they are spelt, so it is written again here.
    WhileEnabled(Translation::OnCurrentLanguageChanged, &FleetStatusArea::OnStationUpdated);
    // Fills the panel at once, rather than leaving old values until the next update.
    OnStationUpdated();
}

void FleetStatusArea::OnStationUpdated() {
    // There may be no station yet, or no fleet with that ID; both end in a null fleet and a hidden
    // card.
    const Shared<StationFleet> fleet = station ? station->GetFleet(PlayerStatusManager::FleetID()) : nullptr;
    fleetShipContainer->SetActive(static_cast<bool>(fleet));
    if (fleet) {
        ShowFleet(*fleet);
    }
    UpdateStatus();
}

void FleetStatusArea::ShowFleet(const StationFleet& fleet) {
    fleetName->SetText(fleet.info->name.empty() ? Translation::TranslateString("{T:Home_MyFleet}") : fleet.info->name);
    fleetStrength->SetText(DisplayFormat("{0:N0}", fleet.RatingLevel()));
    // Runs over the rows and not the ships, so that rows left from a larger fleet are hidden. With
    // two ships, rows 0 and 1 are filled and row 2 is switched off; ships beyond the third are not
    // listed.
    for (std::size_t index = 0; index < shipRows.size(); ++index) {
        const ShipRow& row = shipRows[index];
        const bool hasShip = index < fleet.ships.size();
        row.container->SetActive(hasShip);
        if (hasShip) {
            row.hull->SetText(fleet.ships[index]->Definition()->FullName());
            row.repair->SetText(RepairTag(fleet.ships[index]->repair));
        }
    }
}

void FleetStatusArea::UpdateStatus() {
    const bool isInBattle = PlayerStatusManager::HasFleetInBattle();
    const bool isInSpace = PlayerStatusManager::HasFleetInSpace();

    fleetStripe->SetColor(StripeColor());
    attackWarning->SetActive(isInBattle);
    // Gives way to the attack warning, so the two marks are never lit together.
    warpWarning->SetActive(!isInBattle && PlayerStatusManager::HasFleetWarping());
    galaxyWarning->SetActive(RegionOverviewManager::HasAnyBuildingAttackAlert());

    viewAttackButton->SetState(isInBattle ? GenericButton::State::Highlight : GenericButton::State::Disabled);
    viewFleetButton->SetEnabled(isInSpace);
    // A fleet in battle can be viewed but not recalled.
    recallFleetButton->SetEnabled(isInSpace && !isInBattle);
    UpdateIcons();
}

void FleetStatusArea::UpdateIcons() {
    // True means that the next press leads to the map, so the map icon shows where the button
    // goes, not where the player is.
    const bool leadsToMap = WorldController::ViewFleetMapToggle();
    iconViewMap->SetVisible(leadsToMap);
    iconViewFleet->SetVisible(!leadsToMap);
}

} // namespace Com::Brenmoor::Talvane::Startup
