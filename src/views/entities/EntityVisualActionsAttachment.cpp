/*
 * Points up to three lines from a ship at its orders: a place to move to, and the entities it
 * attacks and supports. Each late update works out every end anew, so the lines follow moving
 * targets, and a line without an end is hidden.
 */
#include "views/entities/EntityVisualActionsAttachment.h"

#include "battle/GameWorld.h"
#include "views/entities/EntityVisual.h"

namespace Com::Brenmoor::Talvane::Battles {

void EntityVisualActionsAttachment::OnLateUpdate() {
    // Orders may have vanished since the attachment was made, and the component is dereferenced
    // below.
    if (!IsRequired(Entity())) {
        return;
    }
    const BattleEntityActionsComponent& orders = *Entity().ActionsComponent;
    const Vector3 destination(orders.MovementTargetX, orders.MovementTargetY, 0);
    Show(*movementTargetLine, orders.MovementTargetSet ? std::optional(destination) : std::nullopt);
    Show(*attackTargetLine, PositionOfLiving(orders.AttackTargetId));
    Show(*supportTargetLine, PositionOfLiving(orders.SupportTargetId));
}

// Gives no position without a world, for an id that has no visual, or for a destroyed target, and
// Show then hides the line.
std::optional<Vector3> EntityVisualActionsAttachment::PositionOfLiving(int entityId) const {
    const Ref<EntityVisual> other = Visual->World ? Visual->World->GetEntityVisual(entityId) : nullptr;
    if (!other || other->Entity->IsDestroyed()) {
        return std::nullopt;
    }
    return other->Object().Position();
}

void EntityVisualActionsAttachment::Show(TargetLine& line, const std::optional<Vector3>& end) const {
    line.Object().SetActive(end.has_value());
    if (end) {
        line.Set(Visual->Object().Position(), *end);
    }
}

} // namespace Com::Brenmoor::Talvane::Battles
