#include "battle/cameras/CameraAreaRestriction.h"

namespace Com::Brenmoor::Talvane::Battles {
namespace {

/// A view that is wider than the area has an inverted range, and stays in its middle.
float Within(Vector2 range, float value) {
    return range.x >= range.y ? (range.x + range.y) / 2 : Clamp(value, range.x, range.y);
}

} // namespace

Vector3 CameraAreaRestriction::Adjust(const Camera& camera, const Vector3& target) {
    const Vector3 halfView =
        (camera.ViewportToWorld({1, 1, camera.NearPlane()}) - camera.ViewportToWorld({0, 0, camera.NearPlane()})) /
        2.0F;
    xRestriction = {minX + halfView.x, maxX - halfView.x};
    yRestriction = {minY + halfView.y, maxY - halfView.y};
    return {Within(xRestriction, target.x), Within(yRestriction, target.y), 0};
}

} // namespace Com::Brenmoor::Talvane::Battles
