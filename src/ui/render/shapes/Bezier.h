#pragma once

#include "base/Vectors.h"

namespace Com::Brenmoor::Talvane {

class Bezier {
public:
    /// A point of the quadratic curve from `start` to `end` that bends towards `control`. `t` is held to [0, 1].
    static Vector3 GetPoint(const Vector3& start, const Vector3& control, const Vector3& end, float t) {
        return Lerp(Lerp(start, control, t), Lerp(control, end, t), t);
    }
};

} // namespace Com::Brenmoor::Talvane
