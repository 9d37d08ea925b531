/*
 * Answers point and line queries against flat shapes. A query comes in world coordinates, ToLocal
 * brings it into the shape's own space, and the shape tests it there without regard to placement.
 * A fraction along a line is the same in both spaces, so it needs no conversion back. Enabled
 * colliders list themselves in Collisions::flatColliders.
 */
#include "engine/physics/Collider2D.h"

#include "engine/physics/Collisions.h"
#include "engine/physics/Intersections.h"

namespace Com::Brenmoor {

namespace {

// Zero when the vectors are parallel; the sign tells to which side b turns from a.
float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

// The direction keeps its full length, so a distance of 1 along the ray is the point `to`.
Ray RayThrough(Vector2 from, Vector2 to) {
    return {Vector3(from, 0), Vector3(to - from, 0)};
}

} // namespace

void Collider2D::OnEnable() {
    Collisions::flatColliders.push_back(this);
}

void Collider2D::OnDisable() {
    std::erase(Collisions::flatColliders, this);
}

bool Collider2D::Contains(Vector2 worldPoint) const {
    const auto point = ToLocal(worldPoint);
    return point && ContainsLocal(*point);
}

std::optional<float> Collider2D::CastLine(Vector2 from, Vector2 to) const {
    const auto localFrom = ToLocal(from);
    const auto localTo = ToLocal(to);
    if (!localFrom || !localTo) {
        return std::nullopt;
    }
    const auto fraction = ContainsLocal(*localFrom) ? 0.0f : CastLocalLine(*localFrom, *localTo);
    // The local casts may find a hit beyond `to`, which is dropped here.
    return fraction && *fraction <= 1 ? fraction : std::nullopt;
}

std::optional<Vector2> Collider2D::ToLocal(Vector2 worldPoint) const {
    const Matrix4& world = Object().WorldMatrix();
    const Vector2 xAxis(world[0]);
    const Vector2 yAxis(world[1]);
    const float area = Cross(xAxis, yAxis);
    if (area == 0) {
        return std::nullopt;
    }
    const Vector2 relative = worldPoint - Vector2(world[3]);
    // Solves relative = x * xAxis + y * yAxis, which also holds for turned and skewed axes. With
    // axes (2, 0) and (0, 4) the area is 8, and relative (4, 4) gives (16, 8) / 8 = (2, 1).
    return Vector2(Cross(relative, yAxis), Cross(xAxis, relative)) / area - offset;
}

bool BoxCollider2D::ContainsLocal(Vector2 point) const {
    // A width of 2 reaches from -1 to 1, edges included, and a negative size counts like a
    // positive one.
    return std::abs(point.x) * 2 <= std::abs(size.x) && std::abs(point.y) * 2 <= std::abs(size.y);
}

std::optional<float> BoxCollider2D::CastLocalLine(Vector2 from, Vector2 to) const {
    return IntersectBox(RayThrough(from, to), Vector3(size, 0));
}

bool CircleCollider2D::ContainsLocal(Vector2 point) const {
    return glm::length(point) <= radius;
}

std::optional<float> CircleCollider2D::CastLocalLine(Vector2 from, Vector2 to) const {
    return IntersectSphere(RayThrough(from, to), radius);
}

bool PolygonCollider2D::ContainsLocal(Vector2 point) const {
    // Counts the edges to the right of the point; an odd number means inside.
    bool inside = false;
    for (std::size_t index = 0; index < points.size(); ++index) {
        const Vector2 a = points[index];
        const Vector2 b = points[(index + 1) % points.size()];
        // A corner level with the point counts as below it, so an outline passing through there is
        // counted once. Level edges fail the first test, which keeps the division from meeting
        // zero.
        if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y)) {
            inside = !inside;
        }
    }
    return inside;
}

std::optional<float> PolygonCollider2D::CastLocalLine(Vector2 from, Vector2 to) const {
    // A line through a corner must not slip between the two edges that meet there.
    constexpr float Overlap = 1e-5f;
    std::optional<float> nearest;
    for (std::size_t index = 0; index < points.size(); ++index) {
        const Vector2 start = points[index] - from;
        const Vector2 edge = points[(index + 1) % points.size()] - points[index];
        const float slant = Cross(to - from, edge);
        // The edge is parallel to the line, or one of them has no length.
        if (slant == 0) {
            continue;
        }
        // For a line from (0, 0) to (4, 0) and an edge from (1, -1) to (1, 1), slant is 8,
        // alongLine 2 / 8 = 0.25 and alongEdge 4 / 8 = 0.5.
        const float alongLine = Cross(start, edge) / slant;
        const float alongEdge = Cross(start, to - from) / slant;
        if (alongLine >= 0 && alongEdge >= -Overlap && alongEdge <= 1 + Overlap) {
            nearest = std::min(alongLine, nearest.value_or(alongLine));
        }
    }
    return nearest;
}

} // namespace Com::Brenmoor
