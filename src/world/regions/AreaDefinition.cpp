/*
 * Tests whether a point lies in a polygon that is cut into triangles. Each triangle works out its
 * areas and its sign once, when it is built, so a test costs only simple arithmetic. IsInside
 * stops at the first triangle that contains the point.
 */
#include "world/regions/AreaDefinition.h"

#include "base/Format.h"

#include <algorithm>
#include <cmath>

namespace Com::Brenmoor::Talvane {

namespace {

float HeronArea(Vector2 a, Vector2 b, Vector2 c) {
    const float ab = glm::distance(a, b);
    const float bc = glm::distance(b, c);
    const float ca = glm::distance(c, a);
    const float half = (ab + bc + ca) / 2.0F;
    // Rounding can take the product of a flat triangle below zero.
    return std::sqrt(std::max(0.0F, half * (half - ab) * (half - bc) * (half - ca)));
}

} // namespace

// A has to stay declared ahead of Sign, which is computed from it. Corners (0,0), (4,0), (0,3)
// give A = 6.
AreaDefinition::Triangle::Triangle(Vector2 a, Vector2 b, Vector2 c)
    : a(a),
      b(b),
      c(c),
      A(0.5F * (b.x * c.y + a.x * (b.y - c.y) + a.y * (c.x - b.x) - b.y * c.x)),
      Sign(A < 0.0F ? -1.0F : 1.0F),
      Area(HeronArea(a, b, c)) {}

bool AreaDefinition::Triangle::Contains(Vector2 point) const {
    // Barycentric coordinates, scaled by twice the area.
    const float t = (a.x * b.y - a.y * b.x + (a.y - b.y) * point.x + (b.x - a.x) * point.y) * Sign;
    const float s = (a.y * c.x - a.x * c.y + (c.y - a.y) * point.x + (a.x - c.x) * point.y) * Sign;
    // For those corners and the point (1,1), t = 4 and s = 3, and 7 < 12 is inside.
    return t > 0.0F && s > 0.0F && s + t < 2.0F * A * Sign;
}

AreaDefinition::AreaDefinition(std::vector<Triangle> triangles, SectorType type)
    : Triangles(std::move(triangles)), Type(type) {
    std::ranges::stable_sort(Triangles, {}, &Triangle::Area);
    for (const Triangle& triangle : Triangles) {
        TotalArea += triangle.Area;
    }
}

bool AreaDefinition::IsInside(Vector2 position) const {
    return std::ranges::any_of(Triangles, [&](const Triangle& triangle) { return triangle.Contains(position); });
}

std::string AreaDefinition::ToString() const {
    return Format("[AreaDefinition Triangles:{0} Type:{1} Area:{2:N1}]", Triangles.size(), Type, TotalArea);
}

} // namespace Com::Brenmoor::Talvane
