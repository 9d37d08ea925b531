/*
 * Shows one ship with its figures, equipment and current state, and offers renaming, editing,
 * moving and scrapping. Set stores the ship and fills everything; SecondTick can then repeat the
 * parts that change, without touching the name field or the stat texts. StateObject picks which of
 * five state objects is visible. A rename is applied locally before the server answers, whereas a
 * move to the hanger waits for the reply.
 */
#include "windows/economy/ships/ShipInspectorPopup.h"

#include "base/Culture.h"
#include "base/Strings.h"
#include "client/ClientManager.h"
#include "client/managers/PlayerStatusManager.h"
#include "model/codex/CodexDefinition.h"
#include "model/station/Station.h"
#include "ui/controls/GenericButton.h"
#include "ui/input/TextInputElement.h"
#include "ui/items/ItemDisplay.h"
#include "ui/items/ShipIcon.h"
#include "ui/items/SubsystemDisplay.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/text/StringExtensions.h"
#include "ui/text/Translation.h"
#include "ui/windows/GameWindowController.h"
#include "ui/windows/GenericPopup.h"
#include "windows/economy/ships/ShipyardStatsArea.h"

namespace Com::Brenmoor::Talvane {

namespace Windows {
namespace {

/// The name's tag carries its colon, since languages space it differently.
std::string Figure(std::string_view nameTag, std::string_view value) {
    // Doubled braces come out as single ones, so the result begins with a tag such as
    // {T:Stat_ArmorCaps}, followed by the coloured value.
    return Format("{{T:{0}}} {1}", nameTag, StringExtensions::SetColorTag(value, "#00AA00"));
}

std::string Regenerating(int capacity, int generation) {
    // The numbers travel inside the tag as its arguments: 500 and 20 give
    // {T:Stat_PerSecond|a:500|b:20}, which leaves word order to the translation.
    return DisplayFormat("{{T:Stat_PerSecond|a:{0:N0}|b:{1:N0}}}", capacity, generation);
}

std::vector<std::string> HardpointsOfType(const Ship& ship, ItemType type) {
    std::vector<std::string> ids;
    std::ranges::copy_if(ship.hardpoints, std::back_inserter(ids), [type](const std::string& id) {
        // Empty hardpoints have no definition to look up, so they are tested first. Skipping them
        // also closes gaps: a weapon in the second hardpoint after an empty first one appears in
        // the first icon.
        return !id.empty() && CodexDefinition::GetItemDefinition(id)->type == type;
    });
    return ids;
}

std::vector<std::string> WorkingCells(const Ship& ship) {
    std::vector<std::string> ids;
    for (const ShipRigging& cell : ship.cells) {
        // Worn-out cells are left out, so their slots look empty.
        if (!cell.IsWornOut()) {
            ids.push_back(cell._id);
        }
    }
    return ids;
}

/// Shows as many icons as the hull has slots, the later ones empty.
void SetItems(const std::vector<std::string>& items, const std::vector<Ref<ItemDisplay>>& icons, int slotCount) {
    for (std::size_t slot = 0; slot < icons.size(); ++slot) {
        // With 4 icons, 3 slots and 2 items, the first two icons are filled, the third is visible
        // but empty and the fourth is hidden. cmp_less compares the unsigned index with the signed
        // count correctly even if the count is negative.
        icons[slot]->Object().SetActive(std::cmp_less(slot, slotCount));
        if (slot < items.size()) {
            icons[slot]->Set(items[slot]);
        } else {
            icons[slot]->SetNone();
        }
    }
}

} // namespace

std::string ShownNameOf(const Ship& ship) {
    // A missing name and an empty one are treated alike, and both show the translated placeholder.
    return Strings::IsNullOrEmpty(ship.name) ? Translation::TranslateString("{T:Fleetbay_NewShip}") : *ship.name;
}

void ShipInspectorPopup::Set(Shared<Ship> value) {
    ship = std::move(value);
    // Needs the ship stored just above, as SecondTick and its helpers use it without a null check.
    SecondTick();
    // Set here rather than in SecondTick, so a repeated refresh doesn't overwrite a name being
    // typed.
    nameInputText->SetText(ShownNameOf(*ship), true);

    const ShipyardStatsArea::StatsTexts stats = ShipyardStatsArea::GetStatsString(*ship);
    positiveStats->SetText(stats.positive);
    negativeStats->SetText(stats.negative);
}

void ShipInspectorPopup::OnEnable() {
    GameEventWindow::OnEnable();
    // The lambda reads the ship when clicked, so it follows a later Set.
    WhileEnabled(scrapButton->OnClick, [this] { GameWindowController::OpenScrapShip(ship->_id); });
    WhileEnabled(moveToFleetButton->OnClick, &ShipInspectorPopup::OnClickMoveToFleet);
    WhileEnabled(editButton->OnClick, &ShipInspectorPopup::OnClickEdit);
    WhileEnabled(moveToHangerButton->OnClick, &ShipInspectorPopup::OnClickMoveToHanger);
    WhileEnabled(nameInputText->OnEditEnd, &ShipInspectorPopup::Rename);
}

void ShipInspectorPopup::SecondTick() {
    // A preview ship has no name to edit and shows no subsystem.
    const bool isOwned = ship->_id != Ship::PreviewId;
    nameContainer->SetActive(isOwned);
    subsystemContainer->SetActive(isOwned);

    const Ref<SceneObject> shown = StateObject();
    for (const Ref<SceneObject>& state : {shipInFleet, shipInHanger, shipDamaged, shipBusy, fighter}) {
        state->SetActive(state == shown);
    }
    ShowFigures();
    ShowEquipment();
}

// The order of the tests matters. Preview and hanger ships are settled first, so the fleet is only
// looked up for a ship that should be in one. Busy outranks damaged, so a damaged fleet that is
// also busy shows as busy, and the player's current fleet counts as busy too.
Ref<SceneObject> ShipInspectorPopup::StateObject() const {
    if (ship->_id == Ship::PreviewId) {
        return fighter;
    }
    if (ship->IsInHanger()) {
        return shipInHanger;
    }
    if (ship->fleet == PlayerStatusManager::FleetID() || station->IsFleetBusy(ship->fleet)) {
        return shipBusy;
    }
    return station->GetFleet(ship->fleet)->IsDamaged() ? shipDamaged : shipInFleet;
}

void ShipInspectorPopup::ShowFigures() {
    const Shared<ShipDefinition> hull = ship->Definition();
    SetTitle(hull->FullName());
    descriptionLabel->SetText(hull->description);
    shipIcon->Set(hull);
    healthText->SetText(Figure("Stat_ArmorCaps", DisplayValue(ship->MaxHealth(), "N0")));
    shieldText->SetText(Figure("Stat_ShieldCaps", Regenerating(ship->MaxShield(), ship->ShieldGeneration())));
    energyText->SetText(Figure("Stat_EnergyCaps", Regenerating(ship->MaxEnergy(), ship->EnergyGeneration())));
    strengthText->SetText(DisplayValue(ship->RatingLevel(), "N0"));
}

void ShipInspectorPopup::ShowEquipment() {
    const Shared<ShipDefinition> hull = ship->Definition();
    SetItems(HardpointsOfType(*ship, ItemType::Weapon), weaponIcons, ship->MaxWeaponHardpoints());
    SetItems(HardpointsOfType(*ship, ItemType::Fitting), fittingIcons, ship->MaxFittingHardpoints());
    // The cell count comes from the hull definition, while the weapon and fitting counts come from
    // the ship itself.
    SetItems(WorkingCells(*ship), cellIcons, hull->cellHardpoints);
    // Worn-out rigging shows as an empty icon, but its container stays visible as long as the hull
    // can carry rigging.
    if (ship->rigging && !ship->rigging->IsWornOut()) {
        riggingIcon->Set(ship->rigging->_id);
    } else {
        riggingIcon->SetNone();
    }
    cellContainer->SetActive(hull->cellHardpoints > 0);
    riggingContainer->SetActive(hull->hasRigging);
    subsystemIcon->Set(ship->subsystem);
}

void ShipInspectorPopup::Rename() {
    // An untouched default or invalid text ends the edit without a request.
    if (nameInputText->IsDefault() || !nameInputText->Validate()) {
        return;
    }
    const std::string name = Strings::Trim(nameInputText->GetText());
    // Compared after trimming, so added spaces alone don't count as a new name.
    if (name == ship->name) {
        return;
    }
    // The name changes locally and the update goes out first, so other views can show it without
    // waiting for the server.
    ship->name = name;
    StationManager::DispatchUpdate();
    // A refusal is not shown: the next station from the server puts the old name back.
    ClientManager::RenameShip(ship->_id, name, [](const OptionalError&) {});
    // Puts the trimmed name in the field, which may still hold the spaces that were typed.
    nameInputText->SetText(name, true, false);
}

void ShipInspectorPopup::OnClickMoveToFleet() {
    GameWindowController::OpenMoveShipToFleet(ship->_id);
}

void ShipInspectorPopup::OnClickEdit() {
    GameWindowController::OpenShipbuild(ship->fleet, ship->_id);
}

void ShipInspectorPopup::OnClickMoveToHanger() {
    // Closes only on success; after an error the popup stays open for another try.
    ClientManager::TransferShipToHanger(ship->_id, IfEnabled(this, [this](const OptionalError& error) {
                                            if (error) {
                                                GenericPopup::OpenGenericError(*ErrorTextOf(error));
                                            } else {
                                                Close();
                                            }
                                        }));
}

} // namespace Windows

void GameWindowController::OpenShipInspector(const Shared<Ship>& ship) {
    // The ship is shared with the caller, so a rename here changes the same object.
    FillAndOpenWindow<Windows::ShipInspectorPopup>([&](auto& popup) { popup.Set(ship); });
}

} // namespace Com::Brenmoor::Talvane
