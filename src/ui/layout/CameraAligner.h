#pragma once

#include "engine/scene/Component.h"

namespace Com::Brenmoor {
class Camera;
}

namespace Com::Brenmoor::Talvane {

/// Pins its object to a point of a camera's view, such as a corner, on a screen of any shape.
class CameraAligner : public Component {
public:
    /// The main camera when not set.
    Ref<Camera> target;
    /// The point of the viewport, from 0 at the left or the bottom to 1.
    float horizontal = 0;
    float vertical = 0;
    /// In world units.
    float horizontalOffset = 0;
    float verticalOffset = 0;
    /// The axes on which the object is moved.
    bool useHorizontal = false;
    bool useVertical = false;
    /// The axes on which the point is kept inside the screen's safe area.
    bool useSafeX = true;
    bool useSafeY = false;

    void UpdatePosition();

protected:
    void OnLateUpdate() override { UpdatePosition(); }
};

} // namespace Com::Brenmoor::Talvane
