/*
 * Joins the box tests of `PhysicsUtils` to the virtual exact tests that the concrete shapes
 * supply.
 */
#include "model/shapes/PhysicsShape.h"

#include "model/shapes/PhysicsUtils.h"

namespace Com::Brenmoor::Talvane {

bool PhysicsShape::IsTouching(const PhysicsShape& target) const {
    // Two virtual calls settle both kinds: `IsTouchedBy` fixes the type of `target`, and
    // `NarrowCollide` that of this shape.
    return PhysicsUtils::IsBroadTouch(*this, target) && target.IsTouchedBy(*this);
}

std::optional<PhysicsRayHit> PhysicsShape::Raycast(const PhysicsRay& ray) const {
    return PhysicsUtils::RaycastAABB(*this, ray) ? NarrowRaycast(ray) : std::nullopt;
}

} // namespace Com::Brenmoor::Talvane
