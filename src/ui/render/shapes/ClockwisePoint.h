#pragma once

#include "base/Vectors.h"

#include <cmath>
#include <numbers>

namespace Com::Brenmoor::Talvane {

/// The point of a circle about the origin that lies `steps` steps clockwise from the x axis.
inline Vector2 ClockwisePoint(int steps, float turnsPerStep, float radius) {
    const float angle = turnsPerStep * 2 * std::numbers::pi_v<float> * static_cast<float>(-steps);
    return Vector2(std::cos(angle), std::sin(angle)) * radius;
}

} // namespace Com::Brenmoor::Talvane
