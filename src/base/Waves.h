#pragma once

#include <cmath>

namespace Com::Brenmoor {

/// Rises from 0 to 1 as `time` does, and falls back to 0 at 2, over and over.
inline float PingPong(double time) {
    return static_cast<float>(std::abs(std::remainder(time, 2)));
}

} // namespace Com::Brenmoor
