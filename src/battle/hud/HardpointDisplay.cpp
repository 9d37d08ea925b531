/*
 * Paints one ability button from the values it is handed, and passes a click on its own input
 * element on as OnSelect, with itself as the sender.
 */
#include "battle/hud/HardpointDisplay.h"

#include "base/Culture.h"
#include "model/ColorPallet.h"
#include "model/codex/CodexDefinition.h"
#include "ui/input/InputElement.h"
#include "ui/items/ItemDisplay.h"
#include "ui/text/BaseTextDisplay.h"
#include "world/battle/BattleEntityComponents.h"

namespace Com::Brenmoor::Talvane::Battles {
namespace {

constexpr Color UnavailableTint{0.5F, 0.5F, 0.5F, 1};

} // namespace

void HardpointDisplay::Set(const ShipAbilityData& ability, float battleTime, bool canFire) {
    // The bar calls this on every update, so the item is looked up only when the id differs from
    // the one shown.
    if (icon->Id() != ability.ItemId) {
        if (const Shared<ItemDefinition> item = CodexDefinition::instance->items.ValueOr(ability.ItemId)) {
            icon->Set(item);
        } else {
            icon->SetNone();
        }
    }
    icon->SetIconColor(canFire ? Color::White() : UnavailableTint);

    // Rounded up, so 2.5 seconds left reads 3 and 0.5 still reads 1. The label goes blank once
    // RechargedAt is reached.
    const int seconds = SaturatingCast<int>(std::ceil(ability.RechargedAt - battleTime));
    label->SetText(seconds < 1 ? "" : DisplayFormat("{0:N0}", seconds));
    energyCost->SetText(DisplayFormat("{0:N0}", ability.EnergyCost));
    energyCost->SetColor(canFire ? ColorPallet::Normal : ColorPallet::Muted);
}

void HardpointDisplay::HighLight(bool show) {
    highlight->SetActive(show);
}

void HardpointDisplay::Fire(bool show) {
    firing->SetVisible(show);
}

void HardpointDisplay::OnEnable() {
    WhileEnabled(Get<InputElement>()->OnClick,
                 [this](InputElement& input, InputItem&) { OnSelect(*this, input.WasDoubleTap()); });
    // A button that is enabled again starts unmarked, and the bar marks it anew.
    HighLight(false);
    Fire(false);
}

} // namespace Com::Brenmoor::Talvane::Battles
