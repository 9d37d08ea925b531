#pragma once

#include "model/shapes/PhysicsShape.h"

#include <array>

namespace Com::Brenmoor::Talvane {

/// A solid rectangle that turns about its centre.
class PhysicsRect final : public PhysicsShape {
public:
    PhysicsRect(float width, float height);

    float BoundingRadius() const override { return radius; }
    std::vector<Vector2> GetPoints() const override;
    bool NarrowCollide(const PhysicsRect& rect) const override;
    bool NarrowCollide(const PhysicsCircle& circle) const override;

    float Width() const { return width; }
    float Height() const { return height; }
    /// The corners with `position` added, counterclockwise from the lower left of the unturned rectangle.
    std::array<Vector2, 4> WorldCorners() const;

private:
    bool IsTouchedBy(const PhysicsShape& other) const override { return other.NarrowCollide(*this); }
    std::optional<PhysicsRayHit> NarrowRaycast(const PhysicsRay& ray) const override;
    std::array<Vector2, 4> CornersAround(Vector2 centre) const;

    float width;
    float height;
    float radius;
};

} // namespace Com::Brenmoor::Talvane
