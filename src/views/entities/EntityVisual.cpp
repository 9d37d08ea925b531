/*
 * Keeps the visual of one battle entity in step with its data. UpdateTick compares the entity with
 * what is attached, and Keep creates or destroys each attachment to match; status effects and the
 * damage look follow in the same pass. The toggles store a wish in a flag and apply it at once.
 * Range rings and selection handles are not part of the tick, so they change only through their
 * own calls. Entity and visualAsset must be set before the first tick, which reads both.
 */
#include "views/entities/EntityVisual.h"

#include "battle/GameWorld.h"
#include "battle/effects/ParticalEffect.h"
#include "engine/scene/Resources.h"
#include "views/entities/EntityVisualAbilityAttachment.h"
#include "views/entities/EntityVisualActionsAttachment.h"
#include "views/entities/EntityVisualAuraAttachment.h"
#include "views/entities/EntityVisualHealthAttachment.h"
#include "views/entities/EntityVisualRangeAttachment.h"
#include "views/entities/EntityVisualSelectionAttachment.h"
#include "views/entities/EntityVisualSingleRangeAttachment.h"
#include "views/entities/EntityVisualTactialCircle.h"
#include "world/battle/BattleEntityData.h"

namespace Com::Brenmoor::Talvane::Battles {

namespace {

/// The share of its health below which a hull starts to burn.
constexpr float BurningHealth = 0.2F;
constexpr float DeathEffectSeconds = 2;
constexpr float LivingCircleAlpha = 0.5F;
constexpr float DestroyedCircleAlpha = 0.2F;

// A destroyed entity loses its bars unless it is a wreck, whose hull still has something to show.
bool NeedsHealthBars(const BattleEntityData& entity) {
    return entity.IsSimulated() && !entity.IsIntangible() && (!entity.IsDestroyed() || entity.IsWreakage());
}

// Gives 0 for an unhurt look and 1 for a destroyed one. The value of HealthDamage() counts down
// here: 0.1 gives 1 - 0.1 / 0.2 = 0.5, while 0.2 or more is clamped to 0, so the look changes only
// in the last fifth.
float DamageLook(const BattleEntityData& entity) {
    // Scenery has no health to lose, which must not read as having lost it all.
    if (entity.IsIntangible()) {
        return 0;
    }
    return entity.IsDestroyed() ? 1 : Clamp01(1 - entity.CoreComponent.HealthDamage() / BurningHealth);
}

} // namespace

std::string EntityVisual::ResourceOf(StatusEffect effect) {
    return "StatusEffects/StatusEffect_" + EnumName(effect);
}

// Does nothing when the slot already matches, so it can be called every frame. It returns true
// only on creation, which lets a caller do its first setup then; removal returns false.
template <class Attachment>
bool EntityVisual::Keep(Ref<Attachment>& slot, bool required, std::string_view resource) {
    if (required && !slot) {
        slot = Resources::Instantiate<Attachment>(resource, &Object());
        // The attachment reads its entity through Visual, so this link has to be in place before
        // Rebuild or Entity() is called on it.
        slot->Visual = this;
        return true;
    }
    if (!required && slot) {
        // The slot is emptied before the object is destroyed, so that the next call finds it free
        // and can create a new attachment.
        std::exchange(slot, {})->Object().Destroy();
    }
    return false;
}

void EntityVisual::Move(Vector2 position, float rotation) {
    Object().SetPosition({position, 0});
    Object().SetEulerAngles({0, 0, rotation});
}

// Only stores the two values; placing the object is left to Move.
void EntityVisual::SetMovement(Vector3 current, Vector3 future) {
    currentPosition = current;
    futurePosition = future;
}

void EntityVisual::UpdateTick() {
    const BattleEntityData& entity = *Entity;
    Keep(healthAsset, showHealthBars && NeedsHealthBars(entity), "EntityVisualHealthAttachment");
    Keep(abilityAsset, EntityVisualAbilityAttachment::IsRequired(entity), "EntityVisualAbilityAttachment");
    // A new ring has neither the colour nor the size of this aura yet, so Rebuild runs on the tick
    // that creates it and is skipped on later ones.
    if (Keep(auraAsset, EntityVisualAuraAttachment::IsRequired(entity), "EntityVisualAuraAttachment")) {
        auraAsset->Rebuild();
    }
    UpdateActionLines();
    UpdateStatusEffects();
    visualAsset->PaintDamage(DamageLook(entity));
}

void EntityVisual::UpdateActionLines() {
    Keep(actionsAsset, ShowActionLines && EntityVisualActionsAttachment::IsRequired(*Entity),
         "EntityVisualActionsAttachment");
}

// Slot i of statusEffects belongs to entry i of ShownStatusEffects, so the two arrays must keep
// the same order and length.
void EntityVisual::UpdateStatusEffects() {
    for (std::size_t index = 0; index < ShownStatusEffects.size(); ++index) {
        const bool isActive = Entity->CoreComponent.HasStatusEffects(ShownStatusEffects[index]);
        Ref<SceneObject>& shown = statusEffects[index];
        if (isActive && !shown) {
            const std::string resource = ResourceOf(ShownStatusEffects[index]);
            // An effect without a registered look leaves its slot empty, and is looked up again on
            // each tick while it is active.
            if (Resources::Contains(resource)) {
                shown = Resources::Instantiate(resource, &Object());
                // The looks are made for a hull of radius 1, so the radius serves directly as the
                // scale: a ship of radius 10 gets one ten times as large.
                shown->SetLocalScale(Vector3(SelectionRadius()));
            }
        } else if (!isActive && shown) {
            std::exchange(shown, {})->Destroy();
        }
    }
}

// Repaints the model and any selection corners at once. The tactical circle takes the new colour
// at the next UpdateTacticalCircle.
void EntityVisual::SetColoration(Coloration value) {
    coloration = value;
    switch (coloration) {
    case Coloration::Self:
        visualAsset->PaintBlue();
        break;
    case Coloration::Ally:
        visualAsset->PaintGreen();
        break;
    case Coloration::Enemy:
        visualAsset->PaintRed();
        break;
    case Coloration::Neutral:
        visualAsset->PaintGray();
        break;
    }
    UpdateSelectionColor();
}

Color EntityVisual::GetDefaultColoring() const {
    switch (coloration) {
    case Coloration::Self:
        return {0, 0, 1};
    case Coloration::Ally:
        return {0, 1, 0};
    case Coloration::Enemy:
        return {1, 0, 0};
    default:
        return Color::White();
    }
}

void EntityVisual::ToggleRangeCircles(bool show) {
    ShowRangeCircles = show;
    UpdateRangeCircles();
}

void EntityVisual::ToggleCustomRange(float range) {
    CustomRangeCircle = range;
    UpdateRangeCircles();
}

// The custom ring and the entity's own rings exclude each other. ToggleCustomRange(500) removes
// the entity's own and shows one ring of 500; ToggleCustomRange(0) removes that and brings the
// others back if ShowRangeCircles is still set. Each call rebuilds what is shown, so the growing
// animation starts again.
void EntityVisual::UpdateRangeCircles() {
    Keep(singleRangeAsset, ShowCustomRangeCircle(), "EntityVisualSingleRangeAttachment");
    if (singleRangeAsset) {
        singleRangeAsset->Rebuild(CustomRangeCircle);
    }
    Keep(rangeAsset, !ShowCustomRangeCircle() && ShowRangeCircles && Entity->HasRangesComponent(),
         "EntityVisualRangeAttachment");
    if (rangeAsset) {
        rangeAsset->Rebuild();
    }
}

void EntityVisual::ToggleSelectionHandles(bool show) {
    ShowSelectionHandles = show;
    Keep(selectionAsset, show, "EntityVisualSelectionAttachment");
    // Corners that were just created have not received the colour of the side, as SetColoration
    // may have run long before.
    UpdateSelectionColor();
}

void EntityVisual::UpdateSelectionColor() {
    if (selectionAsset) {
        selectionAsset->SetColor(GetDefaultColoring());
    }
}

void EntityVisual::ToggleActionLines(bool show) {
    ShowActionLines = show;
    UpdateActionLines();
}

void EntityVisual::UpdateTacticalCircle(bool tacticalMode, float circleRadius) {
    if (!tacticalCircle) {
        return;
    }
    const float alpha = Entity->IsDestroyed() ? DestroyedCircleAlpha : LivingCircleAlpha;
    // The circle is hidden through an alpha of 0 and not destroyed, so it can fade out by itself.
    // An entity without health bars gets 0 even in tactical mode.
    tacticalCircle->Set(circleRadius, GetDefaultColoring().WithAlpha(tacticalMode && showHealthBars ? alpha : 0));
}

void EntityVisual::TriggerDeathEffect() {
    if (deathEffect) {
        // With the other effects, so that it outlasts the ship but not the battle.
        SceneObject* parent = World ? World->effectContainer.Get() : Object().Parent();
        deathEffect->Effect(parent, Object().Position(), DeathEffectSeconds);
    }
}

Vector3 EntityVisual::GetRaycastPointOnHull(Vector3 fromPosition, Vector2 offset) const {
    return visualAsset->GetRaycastPointOnHull(fromPosition, offset);
}

SceneObject& EntityVisual::VisualTrackingTransform() const {
    return visualAsset->trackTransform ? *visualAsset->trackTransform : Object();
}

bool EntityVisual::ShouldShowTargetRing() const {
    return !Entity->IsDestroyed();
}

} // namespace Com::Brenmoor::Talvane::Battles
