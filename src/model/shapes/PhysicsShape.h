#pragma once

#include "base/Vectors.h"
#include "model/shapes/PhysicsRay.h"

#include <optional>
#include <vector>

namespace Com::Brenmoor::Talvane {

class PhysicsCircle;
class PhysicsRect;

/// A collision shape on the plane. Tests first compare bounding boxes, and only then the exact outlines.
class PhysicsShape {
public:
    virtual ~PhysicsShape() = default;

    /// The radius of a circle that holds the shape at any rotation.
    virtual float BoundingRadius() const = 0;
    /// The outline in order, relative to `position`.
    virtual std::vector<Vector2> GetPoints() const = 0;

    float MinX() const { return position.x - BoundingRadius(); }
    float MaxX() const { return position.x + BoundingRadius(); }
    float MinY() const { return position.y - BoundingRadius(); }
    float MaxY() const { return position.y + BoundingRadius(); }

    bool IsTouching(const PhysicsShape& target) const;
    std::optional<PhysicsRayHit> Raycast(const PhysicsRay& ray) const;

    /// The exact tests, without the bounding boxes.
    virtual bool NarrowCollide(const PhysicsRect& rect) const = 0;
    virtual bool NarrowCollide(const PhysicsCircle& circle) const = 0;

    Vector2 position{};
    /// Degrees, counterclockwise.
    float rotation = 0;
    bool isStatic = false;
    bool isTrigger = false;

private:
    /// Calls the `NarrowCollide` of `other` that takes this kind of shape.
    virtual bool IsTouchedBy(const PhysicsShape& other) const = 0;
    virtual std::optional<PhysicsRayHit> NarrowRaycast(const PhysicsRay& ray) const = 0;
};

} // namespace Com::Brenmoor::Talvane
