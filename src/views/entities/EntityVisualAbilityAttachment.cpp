/*
 * Shows the name of the ability that a ship is charging, with the seconds left as a number and as
 * a bar. OnUpdate fills in the content and OnRender then settles the place, moving the caption
 * down while it covers an older one. The static list of enabled captions supplies that order of
 * age.
 */
#include "views/entities/EntityVisualAbilityAttachment.h"

#include "base/Culture.h"
#include "battle/GameWorld.h"
#include "engine/canvas/UiRect.h"
#include "model/codex/CodexDefinition.h"
#include "ui/text/BaseTextDisplay.h"

namespace Com::Brenmoor::Talvane::Battles {

namespace {

/// Any farther from its ship, a caption would seem to be another's.
constexpr int MostStepsDown = 3;
constexpr float StepPerHeight = 1.1F;

/// Empty for an ability or an item that is not known.
std::string NameOf(const ShipAbilityData* ability) {
    const Shared<ItemDefinition> item = ability ? CodexDefinition::instance->items.ValueOr(ability->ItemId) : nullptr;
    return item ? item->Name() : std::string();
}

} // namespace

// Both ends of the charge count: one from 10 to 14 is required at exactly 10 and at exactly 14.
bool EntityVisualAbilityAttachment::IsRequired(const BattleEntityData& entity) {
    const auto& charge = entity.AbilityComponent;
    return !entity.IsDestroyed() && charge && charge->ChargeStartTimeStamp <= GameWorld::CurrentOffset &&
           GameWorld::CurrentOffset <= charge->ChargeEndTimeStamp;
}

void EntityVisualAbilityAttachment::OnUpdate() {
    // The charge can end before the visual removes this attachment. Returning here also protects
    // the access to AbilityComponent below, which may be empty by then.
    container->SetActive(IsRequired(Entity()));
    if (!container->IsActiveSelf()) {
        return;
    }
    const BattleEntityAbilityComponent& charge = *Entity().AbilityComponent;
    const float secondsLeft = charge.ChargeEndTimeStamp - GameWorld::CurrentOffset;
    nameLabel->SetText(NameOf(Entity().GetAbilityData(charge.AbilityIndex)));
    timeLabel->SetText(DisplayFormat("{0:0.0}", secondsLeft));
    // The bar runs down: for a charge from 10 to 14, an offset of 13 leaves 1 second out of 4.
    timerBar.Set(true, Ratio(secondsLeft, charge.ChargeEndTimeStamp - charge.ChargeStartTimeStamp));
}

void EntityVisualAbilityAttachment::OnRender() {
    // Starting from the usual place each time lets the caption go back up once its neighbour is
    // gone. With a height of 10 the steps are -11, -22 and -33; after the third it stays, even if
    // it still covers another.
    caption->Object().SetLocalPosition(Vector3(0));
    for (int step = 1; step <= MostStepsDown && CoversOlderCaption(); ++step) {
        caption->Object().SetLocalPosition({0, static_cast<float>(-step) * StepPerHeight * caption->Height(), 0});
    }
}

Rect EntityVisualAbilityAttachment::CaptionBox() const {
    const std::array<Vector3, 4> corners = caption->WorldCorners();
    return {Vector2(corners[0]), Vector2(corners[2])};
}

// Only captions ahead of this one in the list are tested, so of two that overlap just the later
// one gives way and they cannot push each other around.
bool EntityVisualAbilityAttachment::CoversOlderCaption() const {
    const Rect own = CaptionBox();
    return std::any_of(shown.begin(), std::find(shown.begin(), shown.end(), this),
                       [&own](const auto& older) { return older && older->CaptionBox().Overlaps(own); });
}

} // namespace Com::Brenmoor::Talvane::Battles
