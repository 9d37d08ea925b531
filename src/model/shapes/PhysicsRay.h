#pragma once

#include "base/Vectors.h"

#include <algorithm>

namespace Com::Brenmoor::Talvane {

/// A segment that is cast against shapes.
struct PhysicsRay {
    Vector2 origin{};
    Vector2 target{};

    float MinX() const { return std::min(origin.x, target.x); }
    float MaxX() const { return std::max(origin.x, target.x); }
    float MinY() const { return std::min(origin.y, target.y); }
    float MaxY() const { return std::max(origin.y, target.y); }
};

/// Where a ray met a shape, and how far that is from the ray's origin.
struct PhysicsRayHit {
    Vector2 point{};
    float distance = 0;
};

} // namespace Com::Brenmoor::Talvane
