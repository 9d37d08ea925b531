#pragma once

#include "base/Vectors.h"

#include <array>
#include <span>

namespace Com::Brenmoor {

/// The smallest box that holds the points; an empty one at the origin if there are none.
Bounds BoundsAround(std::span<const Vector3> points);

/// The smallest box that holds another once that is moved, turned and scaled.
Bounds Transformed(const Bounds& bounds, const Matrix4& transform);

std::array<Vector3, 8> CornersOf(const Bounds& bounds);

/// The box of no depth around a rectangle of the x-y plane.
inline Bounds BoundsOf(const Rect& rect) {
    return {Vector3(rect.min, 0), Vector3(rect.max, 0)};
}

} // namespace Com::Brenmoor
