/*
 * Gives a shot an end on a ship's hull, found by casting from the shot's other end, and answers
 * hits with a shield ripple.
 */
#include "battle/effects/EffectTargets.h"

#include "battle/effects/BattleEffects.h"
#include "views/entities/EntityVisual.h"
#include "world/battle/BattleEntityData.h"

namespace Com::Brenmoor::Talvane::Battles {

EntityVisualTarget::EntityVisualTarget(EntityVisual& target, TargetPtr origin)
    : target(target), origin(std::move(origin)), lastPosition(target.Object().Position()) {}

Vector3 EntityVisualTarget::GetWorldPosition() {
    if (target) {
        // Each call refreshes the fallback; before the first one it is the ship's own position.
        lastPosition = target->GetRaycastPointOnHull(origin->GetWorldPosition(), Vector2(0));
    }
    return lastPosition;
}

void EntityVisualTarget::ShowHit(SceneObject& parent) {
    if (target && target->Object().IsActiveInHierarchy() && target->Entity->CoreComponent.Shield > 0) {
        PlayShieldRipple(parent, target->Object().Position(), target->SelectionRadius(), origin->GetWorldPosition());
    }
}

} // namespace Com::Brenmoor::Talvane::Battles
