/*
 * Turns a ship's damage into a percentage of health, whose text then swings between white and the
 * colour for that health.
 */
#include "startup/home/TinyFleetItem.h"

#include "base/Culture.h"
#include "base/Waves.h"
#include "engine/scene/Time.h"
#include "model/codex/ShipDefinition.h"
#include "model/station/StationFleet.h"

namespace Com::Brenmoor::Talvane::Startup {

Color HealthColor(int health) {
    if (health <= 25) {
        return {1, 0, 0};
    }
    return health <= 50 ? Color{1, 0.92156863F, 0.015686275F} : Color::White();
}

void TinyFleetItem::Set(const Ship& ship) {
    repair = StationFleet::DestroyedDamage - ship.repair;
    nameText->SetText(ship.Definition()->FullName());
    repairText->SetText(DisplayFormat("{0:N0}%", repair));
    Blink();
}

void TinyFleetItem::Blink() {
    // Above 50 both ends are white, so nothing blinks; at 40 it swings between white and yellow.
    repairText->SetColor(Lerp(Color::White(), HealthColor(repair), PingPong(2 * Time::GameTime())));
}

} // namespace Com::Brenmoor::Talvane::Startup
