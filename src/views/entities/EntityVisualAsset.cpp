/*
 * Passes colours and damage on to all painters of an entity's model, and leaves finding a point on
 * the hull to the model code.
 */
#include "views/entities/EntityVisualAsset.h"

#include "views/models/ModelObjects.h"

namespace Com::Brenmoor::Talvane::Battles {

void EntityVisualAsset::Paint(Color primary, Color secondary) {
    if (!useColorPaint) {
        return;
    }
    for (const Ref<Models::EntityPainter>& painter : entityPainters) {
        painter->SetColors(primary, secondary);
    }
}

// Takes the 0 to 1 from EntityVisual::UpdateTick, and does not depend on useColorPaint.
void EntityVisualAsset::PaintDamage(float amount) {
    for (const Ref<Models::EntityPainter>& painter : entityPainters) {
        painter->SetDamage(amount);
    }
}

Vector3 EntityVisualAsset::GetRaycastPointOnHull(Vector3 fromPosition, Vector2 offset) const {
    return Models::PointOnHull(Object(), fromPosition, offset);
}

} // namespace Com::Brenmoor::Talvane::Battles
