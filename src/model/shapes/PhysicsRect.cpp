/*
 * Turns a rectangle's size, centre and rotation into corners, and passes exact contact and ray
 * tests to `PhysicsUtils`. The corners are computed anew at each call, so changes to `position` or
 * `rotation` take effect at once.
 */
#include "model/shapes/PhysicsRect.h"

#include "model/shapes/PhysicsUtils.h"

namespace Com::Brenmoor::Talvane {

// The bounding radius is half the diagonal, which no rotation changes: 3 by 4 gives 2.5.
PhysicsRect::PhysicsRect(float width, float height)
    : width(width), height(height), radius(static_cast<float>(PhysicsUtils::GetDistance({}, {width, height}) / 2)) {}

std::vector<Vector2> PhysicsRect::GetPoints() const {
    const auto corners = CornersAround({});
    return {corners.begin(), corners.end()};
}

std::array<Vector2, 4> PhysicsRect::WorldCorners() const {
    return CornersAround(position);
}

std::array<Vector2, 4> PhysicsRect::CornersAround(Vector2 centre) const {
    const float x = width / 2;
    const float y = height / 2;
    // Turning comes before the shift, since `Rotate` turns about the origin.
    const auto place = [&](Vector2 corner) { return centre + PhysicsUtils::Rotate(corner, rotation); };
    return {place({-x, -y}), place({x, -y}), place({x, y}), place({-x, y})};
}

bool PhysicsRect::NarrowCollide(const PhysicsRect& rect) const {
    return PhysicsUtils::IsTouching(*this, rect);
}

bool PhysicsRect::NarrowCollide(const PhysicsCircle& circle) const {
    return PhysicsUtils::IsTouching(*this, circle);
}

std::optional<PhysicsRayHit> PhysicsRect::NarrowRaycast(const PhysicsRay& ray) const {
    return PhysicsUtils::RaycastRectangle(ray, position, {width, height}, rotation, true);
}

} // namespace Com::Brenmoor::Talvane
