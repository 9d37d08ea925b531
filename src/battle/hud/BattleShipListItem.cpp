/*
 * Shows one ship in a list row and keeps its bars up to date. Set fills in what stays fixed and
 * forgets the last values, and Refresh then redraws a bar when its value differs from the one
 * drawn last. Once the ship is gone, Refresh leaves the row as it is.
 */
#include "battle/hud/BattleShipListItem.h"

#include "base/Format.h"
#include "model/ColorPallet.h"
#include "model/codex/CodexDefinition.h"
#include "ui/render/Picture.h"
#include "ui/render/SpriteExtensions.h"
#include "ui/text/BaseTextDisplay.h"
#include "views/entities/EntityVisual.h"
#include "world/battle/BattleEntityData.h"

namespace Com::Brenmoor::Talvane::Battles {

// The entity must have a ship component, since its hull is read without a check.
void BattleShipListItem::Set(EntityVisual& visual) {
    const BattleEntityData& entity = *visual.Entity;
    ship = visual;
    entityId = entity.Id();
    // An empty value differs from every number, so the Refresh below draws both bars even if the
    // new ship has the same health as the last.
    lastHealth.reset();
    lastShield.reset();

    // An old replay may name a hull that the codex no longer has.
    const Shared<ShipDefinition> definition =
        CodexDefinition::instance->shipDefinitions.ValueOr(entity.ShipComponent.value().Hull);
    const std::string level =
        "  <size=0.2>{T:Battle_ShipLevel|a:" + std::to_string(entity.CoreComponent.Level) + "}</size>";
    // Without a definition the row shows just the level, and the icon keeps its present picture.
    nameText->SetText((definition ? definition->FullNameColored() : "") +
                      ColorPallet::SetColorTag(level, ColorPallet::Muted));
    if (definition) {
        SpriteExtensions::SetShipCategoryIcon(shipTypeIcon, definition->category);
    }
    Refresh();
}

void BattleShipListItem::SetSelected(bool isSelected) {
    selectionHighlight->SetVisible(isSelected);
}

void BattleShipListItem::Refresh() {
    if (!ship) {
        return;
    }
    const BattleEntityCoreComponent& core = ship->Entity->CoreComponent;
    // Stores the new value and compares the old one in a single step: a drop from 80 to 75
    // rescales the bar once, and the next frame compares 75 with 75 and skips it.
    if (std::exchange(lastHealth, core.Health) != core.Health) {
        healthBar->SetLocalScale({Clamp01(core.HealthDamage()), 1, 1});
    }
    if (std::exchange(lastShield, core.Shield) != core.Shield) {
        shieldBar->SetLocalScale({Clamp01(core.ShieldDamage()), 1, 1});
    }
}

} // namespace Com::Brenmoor::Talvane::Battles
