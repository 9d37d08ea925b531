#pragma once

#include "engine/render/Camera.h"

namespace Com::Brenmoor::Talvane::Battles {

/// A rectangle of the battle plane that the view is kept inside.
class CameraAreaRestriction final : public Component {
public:
    Vector2 Center() const { return {(minX + maxX) / 2, (minY + maxY) / 2}; }
    /// The point of the plane nearest to `target` that the camera may look at.
    Vector3 Adjust(const Camera& camera, const Vector3& target);

    float minX = 0;
    float maxX = 0;
    float minY = 0;
    float maxY = 0;
    /// The least and the most that the last adjustment allowed the view's centre.
    Vector2 xRestriction{0};
    Vector2 yRestriction{0};
};

} // namespace Com::Brenmoor::Talvane::Battles
