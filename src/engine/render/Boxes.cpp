/*
 * Computes boxes around points or transformed boxes, and lists a box's corners.
 */
#include "engine/render/Boxes.h"

namespace Com::Brenmoor {

Bounds BoundsAround(std::span<const Vector3> points) {
    if (points.empty()) {
        return {};
    }
    // Seeded from a point, so that the origin is not drawn into the box.
    Bounds bounds{points.front(), points.front()};
    for (const Vector3& point : points) {
        bounds.Encapsulate(point);
    }
    return bounds;
}

Bounds Transformed(const Bounds& bounds, const Matrix4& transform) {
    const Vector3 size = bounds.Size();
    // The absolute columns add up to the full reach along each world axis: size (2, 4, 0) turned
    // 90 degrees about z gives (4, 2, 0).
    const Vector4 spread =
        glm::abs(transform[0] * size.x) + glm::abs(transform[1] * size.y) + glm::abs(transform[2] * size.z);
    return Bounds::FromCenter(Vector3(transform * Vector4(bounds.Center(), 1)), Vector3(spread));
}

std::array<Vector3, 8> CornersOf(const Bounds& bounds) {
    const auto& [low, high] = bounds;
    // x changes fastest, then y, then z: index 5 is high x, low y, high z.
    return {{low,
             {high.x, low.y, low.z},
             {low.x, high.y, low.z},
             {high.x, high.y, low.z},
             {low.x, low.y, high.z},
             {high.x, low.y, high.z},
             {low.x, high.y, high.z},
             high}};
}

} // namespace Com::Brenmoor
