/*
 * Shows the ships that are in no fleet as a grid of places, with their number and summed strength.
 * Each station update filters and sorts the ships afresh and writes them into the places from the
 * first on, so a place has no lasting tie to a ship. Places are copied from the template when
 * first needed and reused afterwards. A tap on a place and a call of Select both end in Inspect,
 * which ignores a place without a ship.
 */
#include "windows/economy/fleets/ShipHangerView.h"

#include "base/Culture.h"
#include "model/codex/ShipDefinition.h"
#include "model/station/Station.h"
#include "ui/input/InputElement.h"
#include "ui/items/ShipIcon.h"
#include "ui/layout/BehaviourExtensions.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/windows/GameWindowController.h"
#include "windows/economy/ships/ShipInspectorPopup.h"

namespace Com::Brenmoor::Talvane::Windows::Fleets {
namespace {

/// The size comes from the codex, and a wild one must not stall the client.
constexpr int MostPlaces = 1000;

void Inspect(const Shared<Ship>& ship) {
    if (ship) {
        GameWindowController::OpenShipInspector(ship);
    }
}

} // namespace

void ShipHangerItem::Set(Shared<Ship> value) {
    Show(std::move(value), shipContainer);
    // Show has moved the value into the member, so everything from here on must read `ship`; the
    // parameter is empty by now.
    nameLabel->SetText(ShownNameOf(*ship));
    hullLabel->SetText(ship->Definition()->FullName());
    shipIcon->Set(ship->Definition());
    strengthDisplay->SetText(DisplayValue(ship->RatingLevel(), "N0"));
}

void ShipHangerItem::OnEnable() {
    // The lambda reads the member at the time of the tap, so a reused place reports the ship it
    // holds then.
    WhileEnabled(Get<InputElement>()->OnClick, [this] { OnClick(ship); });
}

void ShipHangerItem::Show(Shared<Ship> value, const Ref<SceneObject>& face) {
    ship = std::move(value);
    // Exactly one of the three faces stays active, whichever the place showed before.
    for (const Ref<SceneObject>& each : {lockedContainer, shipContainer, emptyContainer}) {
        each->SetActive(each == face);
    }
}

void ShipHangerView::Select(int index) {
    if (index >= 0 && index < std::ssize(current)) {
        Inspect(current[static_cast<std::size_t>(index)]->HeldShip());
    }
}

void ShipHangerView::OnEnable() {
    GameEventBehaviour::OnEnable();
    OnStationUpdated();
}

void ShipHangerView::OnStationUpdated() {
    std::vector<Shared<Ship>> ships = station->fleetBay.ships.Values();
    std::erase_if(ships, [](const Shared<Ship>& ship) { return ship->IsInFleet(); });
    // The order follows Rating, while the places and the sum show RatingLevel. The sort is stable,
    // so ships of equal rating keep their order from the bay.
    std::ranges::stable_sort(ships, std::greater(), [](const Shared<Ship>& ship) { return ship->Rating(); });

    // With 20 places and 7 ships, places 0 to 6 hold ships and 7 to 19 are empty. Ships beyond the
    // last place are not drawn, yet they still count in the strength below.
    for (std::size_t index = 0; std::cmp_less(index, std::min(station->ShipHangerSize(), MostPlaces)); ++index) {
        if (index < ships.size()) {
            PlaceAt(index).Set(ships[index]);
        } else {
            PlaceAt(index).SetEmpty();
        }
    }

    int strength = 0;
    for (const Shared<Ship>& ship : ships) {
        strength += ship->RatingLevel();
    }
    countText->SetText(DisplayValue(station->fleetBay.HangerUsedSpace(), "N0"));
    strengthText->SetText(DisplayValue(strength, "N0"));
    BehaviourExtensions::SendAlignEventUpwards(this);
}

ShipHangerItem& ShipHangerView::PlaceAt(std::size_t index) {
    // Grows by one place at most, so callers must ask for the places in rising order without gaps;
    // a greater index makes `at` throw.
    if (index == current.size()) {
        const Ref<ShipHangerItem> place =
            current.emplace_back(CopyOf(*placeTemplate, placeTemplate->Object().Parent()));
        // Added only when the place is created, since adding it at every refresh would open the
        // inspector several times for one tap.
        place->OnClick.Add(Inspect);
        place->Object().SetActive(true);
    }
    return *current.at(index);
}

} // namespace Com::Brenmoor::Talvane::Windows::Fleets
