#pragma once

#include "base/Vectors.h"

namespace Com::Brenmoor::Talvane::Maps {

/// Turns the coordinates that the server gives a region into a point of the galaxy map.
class MapRegionBuilder {
public:
    static constexpr float Scale = 0.85F;

    static Vector3 Position(float x, float y) { return {x * Scale, y * Scale, 0}; }
    static Vector3 Position(int x, int y) { return Position(static_cast<float>(x), static_cast<float>(y)); }
};

} // namespace Com::Brenmoor::Talvane::Maps
