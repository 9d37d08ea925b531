/*
 * Hands the chosen ship on to the hardpoint bar, and copies the ship's energy into the bar and the
 * figures on every update.
 */
#include "battle/hud/ShipHud.h"

#include "base/Culture.h"
#include "engine/canvas/UiRect.h"
#include "ui/render/Picture.h"
#include "ui/text/BaseTextDisplay.h"
#include "views/entities/EntityVisual.h"
#include "world/battle/BattleEntityData.h"

namespace Com::Brenmoor::Talvane::Battles {

void APBar::Set(int energy, int maxEnergy) {
    // The right anchor is the share that is left: 30 of 120 gives 0.25. The clamp keeps the fill
    // inside its track when energy exceeds the maximum.
    bar->Area().SetAnchors({0, 0}, {Clamp01(Ratio(energy, maxEnergy)), 1});
    energyText->SetText(DisplayFormat("{0:N0}/{1:N0}", energy, maxEnergy));
}

void ShipHud::Set(const Ref<EntityVisual>& ship) {
    entity = ship;
    hardpoints->Set(ship);
    Refresh();
}

void ShipHud::Refresh() {
    if (entity) {
        const BattleEntityCoreComponent& core = entity->Entity->CoreComponent;
        apBar->Set(core.Energy, core.MaxEnergy);
    }
}

} // namespace Com::Brenmoor::Talvane::Battles
