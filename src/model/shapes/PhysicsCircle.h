#pragma once

#include "model/shapes/PhysicsShape.h"

namespace Com::Brenmoor::Talvane {

/// A disc, or a ring that collides only along its rim.
class PhysicsCircle final : public PhysicsShape {
public:
    explicit PhysicsCircle(float radius, bool isEdge = false) : radius(radius), isEdge(isEdge) {}

    float BoundingRadius() const override { return radius; }
    std::vector<Vector2> GetPoints() const override;
    bool NarrowCollide(const PhysicsRect& rect) const override;
    bool NarrowCollide(const PhysicsCircle& circle) const override;

    /// One point of the outline, relative to the centre.
    Vector2 PositionOf(int index) const;

    float radius;
    bool isEdge;

private:
    bool IsTouchedBy(const PhysicsShape& other) const override { return other.NarrowCollide(*this); }
    std::optional<PhysicsRayHit> NarrowRaycast(const PhysicsRay& ray) const override;
};

} // namespace Com::Brenmoor::Talvane
