#pragma once

#include "base/Vectors.h"
#include "model/shapes/PhysicsRay.h"

#include <array>
#include <optional>
#include <span>

namespace Com::Brenmoor::Talvane {

class PhysicsCircle;
class PhysicsRect;
class PhysicsShape;

/// The geometry behind the collision shapes: box overlap, exact contact and ray casts. Angles are in degrees.
class PhysicsUtils {
public:
    /// Turned off only to measure what the box test saves a ray cast.
    static inline bool UseAABBRaycast = true;

    /// Whether the bounding boxes overlap; sharing an edge counts.
    static bool IsBroadTouch(const PhysicsShape& a, const PhysicsShape& b);
    static bool RaycastAABB(const PhysicsShape& shape, const PhysicsRay& ray);

    static bool IsTouching(const PhysicsCircle& a, const PhysicsCircle& b);
    static bool IsTouching(const PhysicsRect& a, const PhysicsRect& b);
    static bool IsTouching(const PhysicsRect& rect, const PhysicsCircle& circle);

    /// The first crossing of the rim. With `collideInside`, a ray that stays inside hits at its origin.
    static std::optional<PhysicsRayHit> RaycastCircle(const PhysicsRay& ray, Vector2 centre, float radius,
                                                      bool collideInside);
    /// The nearest crossing of an edge. With `collideInside`, a ray that starts inside hits at its origin.
    static std::optional<PhysicsRayHit> RaycastRectangle(const PhysicsRay& ray, Vector2 centre, Vector2 size,
                                                         float rotation, bool collideInside);

    /// Where two segments meet, ends included. Parallel segments never do.
    static std::optional<Vector2> Intersects(Vector2 a1, Vector2 a2, Vector2 b1, Vector2 b2);
    /// True when no edge of the quadrilateral `points` separates it from `targetPoints`.
    static bool Intersection(const std::array<Vector2, 4>& points, std::span<const Vector2> targetPoints);
    /// True when all of `others` lie across the line through `from` and `to`, as seen from `reference`.
    static bool DoAxisSeparationTest(Vector2 from, Vector2 to, Vector2 reference, std::span<const Vector2> others);

    static Vector2 Rotate(Vector2 point, float cos, float sin);
    static Vector2 Rotate(Vector2 point, float rotation);
    static double GetDistance(Vector2 from, Vector2 to);
};

} // namespace Com::Brenmoor::Talvane
