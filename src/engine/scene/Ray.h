#pragma once

#include "base/Vectors.h"

namespace Com::Brenmoor {

/// A half line in the world. Distances along it are true lengths as long as the direction is a unit vector.
struct Ray {
    Vector3 origin{0};
    Vector3 direction{0, 0, 1};

    Vector3 PointAt(float distance) const { return origin + direction * distance; }
};

} // namespace Com::Brenmoor
