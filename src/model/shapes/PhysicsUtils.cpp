/*
 * Answers whether two shapes touch and where a segment meets one. Shapes come here twice per
 * query: first for a box test, then, through their own virtual methods, for the exact test of
 * their kinds. Circles are settled by distances and a quadratic, rectangles by their edges or by
 * turning the other party into the rectangle's unturned frame. Apart from the `UseAABBRaycast`
 * switch there is no shared state.
 */
#include "model/shapes/PhysicsUtils.h"

#include "base/Numbers.h"
#include "model/shapes/PhysicsCircle.h"
#include "model/shapes/PhysicsRect.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace Com::Brenmoor::Talvane {

namespace {

// Positive when `b` points counterclockwise of `a`, and 0 when they are parallel. Its sign tells
// sides apart and its size gives crossing fractions.
float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

bool IsOnSegment(float fraction) {
    return fraction >= 0 && fraction <= 1;
}

// Takes shapes and rays alike, since both offer the same four limits.
bool BoxesOverlap(const auto& a, const auto& b) {
    return a.MinX() <= b.MaxX() && a.MaxX() >= b.MinX() && a.MinY() <= b.MaxY() && a.MaxY() >= b.MinY();
}

/// Whether `outer` is a ring that surrounds `inner` without its rim reaching it.
bool Encloses(const PhysicsCircle& outer, const PhysicsCircle& inner, double distance) {
    // A ring of radius 10 encloses a circle of radius 3 up to a distance of 7; from 7 on, the rim
    // is reached.
    return outer.isEdge && distance < outer.radius - inner.radius;
}

/// How far a point is from a rectangle, 0 when inside.
double DistanceToRect(const PhysicsRect& rect, Vector2 point) {
    // The negative sign undoes the rectangle's rotation, so that the offset can be compared with
    // half the width and height.
    const double angle = rect.rotation * std::numbers::pi / -180;
    const Vector2 offset = point - rect.position;
    const double x = std::cos(angle) * offset.x - std::sin(angle) * offset.y;
    const double y = std::sin(angle) * offset.x + std::cos(angle) * offset.y;
    // Clamping at 0 drops an axis on which the point is within the sides. At x = 5 and a width of
    // 6, that axis adds 2.
    return std::hypot(std::max(std::abs(x) - rect.Width() / 2, 0.0), std::max(std::abs(y) - rect.Height() / 2, 0.0));
}

} // namespace

bool PhysicsUtils::IsBroadTouch(const PhysicsShape& a, const PhysicsShape& b) {
    return BoxesOverlap(a, b);
}

bool PhysicsUtils::RaycastAABB(const PhysicsShape& shape, const PhysicsRay& ray) {
    // With the box test switched off, each ray passes on to the exact test.
    return !UseAABBRaycast || BoxesOverlap(shape, ray);
}

bool PhysicsUtils::IsTouching(const PhysicsCircle& a, const PhysicsCircle& b) {
    const double distance = GetDistance(a.position, b.position);
    return distance <= a.radius + b.radius && !Encloses(a, b, distance) && !Encloses(b, a, distance);
}

bool PhysicsUtils::IsTouching(const PhysicsRect& a, const PhysicsRect& b) {
    const auto cornersA = a.WorldCorners();
    const auto cornersB = b.WorldCorners();
    // Both directions are needed: two rectangles that are apart may be separated by an edge of
    // only one of them.
    return Intersection(cornersA, cornersB) && Intersection(cornersB, cornersA);
}

bool PhysicsUtils::IsTouching(const PhysicsRect& rect, const PhysicsCircle& circle) {
    // A circle that only just meets the rectangle does not touch it, whereas two circles at
    // exactly the sum of their radii do.
    if (DistanceToRect(rect, circle.position) >= circle.radius) {
        return false;
    }
    // The rectangle reaches into the disc by now. It crosses a ring's rim only if a corner is
    // outside, because a rectangle with all corners inside lies wholly inside.
    const auto isOutside = [&](Vector2 corner) { return GetDistance(corner, circle.position) > circle.radius; };
    return !circle.isEdge || std::ranges::any_of(rect.WorldCorners(), isOutside);
}

std::optional<PhysicsRayHit> PhysicsUtils::RaycastCircle(const PhysicsRay& ray, Vector2 centre, float radius,
                                                         bool collideInside) {
    const Vector2 offset = ray.origin - centre;
    const Vector2 direction = ray.target - ray.origin;
    const float a = glm::dot(direction, direction);
    const float b = 2 * glm::dot(offset, direction);
    const float c = glm::dot(offset, offset) - radius * radius;
    const double discriminant = static_cast<double>(b) * b + -4 * a * c;
    // A tangent counts as a miss. A ray of no length also ends here, before the divisions by `a`,
    // which would be 0.
    if (discriminant <= 0) {
        return std::nullopt;
    }

    const auto root = static_cast<float>(std::sqrt(discriminant));
    // The smaller root comes first, so the nearer crossing wins. From (-5, 0) to (5, 0) against
    // radius 2 at the origin, the fractions are 0.3 and 0.7, and the hit is at x = -2.
    for (const float fraction : {(-b - root) / (2 * a), (root - b) / (2 * a)}) {
        if (IsOnSegment(fraction)) {
            const Vector2 point = centre + offset + direction * fraction;
            return PhysicsRayHit{point, glm::distance(ray.origin, point)};
        }
    }
    // No crossing lies on the segment here, so it is either wholly inside or wholly outside.
    if (collideInside) {
        for (const Vector2& end : {ray.origin, ray.target}) {
            if (glm::distance(end, centre) < radius) {
                return PhysicsRayHit{end, 0};
            }
        }
    }
    return std::nullopt;
}

std::optional<PhysicsRayHit> PhysicsUtils::RaycastRectangle(const PhysicsRay& ray, Vector2 centre, Vector2 size,
                                                            float rotation, bool collideInside) {
    // In the rectangle's own frame its sides follow the axes and its centre is the origin.
    const Vector2 origin = Rotate(ray.origin - centre, -rotation);
    const Vector2 target = Rotate(ray.target - centre, -rotation);
    const Vector2 half = size / 2.0f;
    if (collideInside && std::abs(origin.x) < half.x && std::abs(origin.y) < half.y) {
        return PhysicsRayHit{ray.origin, 0};
    }

    const std::array<Vector2, 4> corners{{{-half.x, half.y}, half, {half.x, -half.y}, -half}};
    std::optional<PhysicsRayHit> nearest;
    for (std::size_t edge = 0; edge < corners.size(); ++edge) {
        const auto crossing = Intersects(origin, target, corners[edge], corners[(edge + 1) % corners.size()]);
        if (!crossing) {
            continue;
        }
        // Turning keeps lengths, so this distance also holds in the world; only the point has to
        // be turned back.
        const float distance = glm::distance(origin, *crossing);
        if (!nearest || distance < nearest->distance) {
            nearest = PhysicsRayHit{centre + Rotate(*crossing, rotation), distance};
        }
    }
    return nearest;
}

std::optional<Vector2> PhysicsUtils::Intersects(Vector2 a1, Vector2 a2, Vector2 b1, Vector2 b2) {
    const Vector2 alongA = a2 - a1;
    const Vector2 alongB = b2 - b1;
    const float denominator = Cross(alongA, alongB);
    // Segments on the same line end here too, even if they overlap.
    if (denominator == 0 || denominator == std::numeric_limits<float>::denorm_min()) {
        return std::nullopt;
    }
    // Each fraction is the place of the crossing along its segment. For (0, 0) to (4, 0) and (1,
    // -1) to (1, 3), both are 4 / 16 = 0.25, which gives the point (1, 0).
    const float fractionA = Cross(b1 - a1, alongB) / denominator;
    const float fractionB = Cross(b1 - a1, alongA) / denominator;
    if (!IsOnSegment(fractionA) || !IsOnSegment(fractionB)) {
        return std::nullopt;
    }
    return a1 + alongA * fractionA;
}

bool PhysicsUtils::Intersection(const std::array<Vector2, 4>& points, std::span<const Vector2> targetPoints) {
    // The third argument is a corner off the tested edge, which shows on which side the
    // quadrilateral lies.
    return !DoAxisSeparationTest(points[0], points[1], points[2], targetPoints) &&
           !DoAxisSeparationTest(points[0], points[3], points[2], targetPoints) &&
           !DoAxisSeparationTest(points[3], points[2], points[0], targetPoints) &&
           !DoAxisSeparationTest(points[2], points[1], points[0], targetPoints);
}

bool PhysicsUtils::DoAxisSeparationTest(Vector2 from, Vector2 to, Vector2 reference, std::span<const Vector2> others) {
    // A point on the line itself counts as left.
    const auto isLeft = [&](Vector2 point) { return Cross(to - from, point - from) >= 0; };
    const bool referenceIsLeft = isLeft(reference);
    // An empty `others` counts as separated, as `all_of` holds for no points.
    return std::ranges::all_of(others, [&](Vector2 point) { return isLeft(point) != referenceIsLeft; });
}

Vector2 PhysicsUtils::Rotate(Vector2 point, float cos, float sin) {
    return {point.x * cos - point.y * sin, point.y * cos + point.x * sin};
}

Vector2 PhysicsUtils::Rotate(Vector2 point, float rotation) {
    const double angle = rotation * RadiansPerDegree;
    return Rotate(point, static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle)));
}

double PhysicsUtils::GetDistance(Vector2 from, Vector2 to) {
    // The cast comes before the subtraction, so the difference is taken in double precision.
    return std::hypot(static_cast<double>(to.x) - from.x, static_cast<double>(to.y) - from.y);
}

} // namespace Com::Brenmoor::Talvane
