#include "views/entities/EntityVisualAbilityAttachment.h"

#include "base/Format.h"
#include "battle/GameWorld.h"
#include "model/codex/CodexDefinition.h"
#include "ui/text/BaseTextDisplay.h"

namespace Com::Brenmoor::Talvane::Battles {

namespace {

/// Empty for an ability or an item that is not known.
std::string NameOf(const ShipAbilityData* ability) {
    const Shared<ItemDefinition> item = ability ? CodexDefinition::instance->items.ValueOr(ability->ItemId) : nullptr;
    return item ? item->Name() : std::string();
}

} // namespace

bool EntityVisualAbilityAttachment::IsRequired(const BattleEntityData& entity) {
    const auto& charge = entity.AbilityComponent;
    return !entity.IsDestroyed() && charge && charge->ChargeStartTimeStamp <= GameWorld::CurrentOffset &&
           GameWorld::CurrentOffset <= charge->ChargeEndTimeStamp;
}

void EntityVisualAbilityAttachment::OnUpdate() {
    container->SetActive(IsRequired(Entity()));
    if (!container->IsActiveSelf()) {
        return;
    }
    const BattleEntityAbilityComponent& charge = *Entity().AbilityComponent;
    const float secondsLeft = charge.ChargeEndTimeStamp - GameWorld::CurrentOffset;
    nameLabel->SetText(NameOf(Entity().GetAbilityData(charge.AbilityIndex)));
    timeLabel->SetText(Format("{0:0.0}", secondsLeft));
    timerBar.Set(true, Ratio(secondsLeft, charge.ChargeEndTimeStamp - charge.ChargeStartTimeStamp));
}

} // namespace Com::Brenmoor::Talvane::Battles
