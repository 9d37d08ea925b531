/*
 * Traces a circle's outline as points, while contact and ray tests go to `PhysicsUtils` and use
 * the exact radius instead of that outline.
 */
#include "model/shapes/PhysicsCircle.h"

#include "model/shapes/PhysicsUtils.h"

#include <cmath>

namespace Com::Brenmoor::Talvane {

namespace {

// The last of the 34 points lies at 33 * 0.18849556, about 6.22 radians, just short of a full
// turn, so no point repeats.
constexpr int OutlinePoints = 34;
constexpr float OutlineStepRadians = 0.18849556f;

} // namespace

Vector2 PhysicsCircle::PositionOf(int index) const {
    const float angle = static_cast<float>(index) * OutlineStepRadians;
    return {std::cos(angle) * radius, std::sin(angle) * radius};
}

std::vector<Vector2> PhysicsCircle::GetPoints() const {
    std::vector<Vector2> points;
    points.reserve(OutlinePoints);
    for (int index = 0; index < OutlinePoints; ++index) {
        points.push_back(PositionOf(index));
    }
    return points;
}

bool PhysicsCircle::NarrowCollide(const PhysicsRect& rect) const {
    return PhysicsUtils::IsTouching(rect, *this);
}

bool PhysicsCircle::NarrowCollide(const PhysicsCircle& circle) const {
    return PhysicsUtils::IsTouching(*this, circle);
}

std::optional<PhysicsRayHit> PhysicsCircle::NarrowRaycast(const PhysicsRay& ray) const {
    // A ray that stays inside hits a disc but misses a ring.
    return PhysicsUtils::RaycastCircle(ray, position, radius, !isEdge);
}

} // namespace Com::Brenmoor::Talvane
