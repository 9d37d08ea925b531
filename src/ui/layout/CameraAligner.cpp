/*
 * Moves an object in world space to a viewport point, going through screen pixels because the safe
 * area is applied there.
 */
#include "ui/layout/CameraAligner.h"

#include "engine/render/Camera.h"
#include "engine/render/Display.h"

namespace Com::Brenmoor::Talvane {

void CameraAligner::UpdatePosition() {
    if (!target) {
        target = Camera::Main();
    }
    const Rect safe = Display::SafeArea();
    Vector2 pixel = target->ViewportToScreen({horizontal, vertical});
    // If the safe area starts at pixel 90, a point at the left edge moves from 0 to 90; one
    // already inside stays put.
    pixel.x = useSafeX ? Clamp(pixel.x, safe.min.x, safe.max.x) : pixel.x;
    pixel.y = useSafeY ? Clamp(pixel.y, safe.min.y, safe.max.y) : pixel.y;

    const Vector3 anchor = target->ScreenToWorld({pixel, 0});
    Vector3 position = Object().Position();
    position.x = useHorizontal ? anchor.x + horizontalOffset : position.x;
    position.y = useVertical ? anchor.y + verticalOffset : position.y;
    // An object already in place is not written to again each frame.
    if (position != Object().Position()) {
        Object().SetPosition(position);
    }
}

} // namespace Com::Brenmoor::Talvane
