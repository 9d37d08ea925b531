/*
 * Fills one place of a fleet's card and reports taps on it. Set writes the texts and picks the
 * empty or full look, after which OnUpdate only recolors the repair text. The place and its add
 * button raise the same event, so listeners must check HeldShip.
 */
#include "windows/economy/fleets/FleetShipItem.h"

#include "base/Culture.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Time.h"
#include "model/codex/ShipDefinition.h"
#include "model/ships/Ship.h"
#include "ui/controls/GenericButton.h"
#include "ui/input/InputElement.h"
#include "ui/items/ShipIcon.h"
#include "ui/text/BaseTextDisplay.h"
#include "windows/economy/ships/ShipInspectorPopup.h"

namespace Com::Brenmoor::Talvane::Windows::Fleets {
namespace {

int HealthOf(const Ship& ship) {
    // Repair counts the damage, so a repair of 30 shows as 70%.
    return 100 - ship.repair;
}

Color WarningColor(int health) {
    constexpr Color Red{1, 0, 0};
    constexpr Color Yellow{1, 0.92156863F, 0.015686275F};
    if (health <= 25) {
        return Red;
    }
    return health <= 50 ? Yellow : Color::White();
}

} // namespace

void FleetShipItem::Set(Shared<Ship> value) {
    ship = std::move(value);
    nameText->SetText(ship ? ShownNameOf(*ship) : "---");
    hullText->SetText(ship ? ship->Definition()->FullName() : "{T:Fleetbay_EmptySlot}");
    repairText->SetText(ship ? DisplayFormat("{0:N0}%", HealthOf(*ship)) : "");
    shipIcon->Set(ship ? ship->Definition() : nullptr);
    emptyContainer->SetActive(!ship);
    fullContainer->SetActive(static_cast<bool>(ship));
}

bool FleetShipItem::Covers(Vector2 point) const {
    return containerInput->Get<Collider2D>()->Contains(point);
}

void FleetShipItem::OnEnable() {
    const auto select = [this] { Selected(*this); };
    WhileEnabled(containerInput->OnClick, select);
    WhileEnabled(addButton->OnClick, select);
}

void FleetShipItem::OnUpdate() {
    if (ship) {
        // A triangle wave of one second: 0 at the full second, 0.5 after a quarter, 1 at the half.
        // Above 50 health both ends are white, so nothing blinks.
        const auto pulse = static_cast<float>(1 - std::abs(std::fmod(2 * Time::GameTime(), 2.0) - 1));
        repairText->SetColor(Lerp(Color::White(), WarningColor(HealthOf(*ship)), pulse));
    }
}

} // namespace Com::Brenmoor::Talvane::Windows::Fleets
