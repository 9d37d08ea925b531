#pragma once

#include "engine/scene/Component.h"
#include "ui/input/PinchGesture.h"

namespace Com::Brenmoor {
class Camera;
}

namespace Com::Brenmoor::Talvane {
class InputElement;
class InputItem;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Battles {

/// Turns the pointer into positions on the battle plane (z = 0), and the wheel, pinches and keys into requests to
/// zoom and to shift. Its object carries a camera and an input camera.
class ViewCamera : public Component {
public:
    // The flag says that no control took the touch.
    Event<Vector2, bool> ClickDown;
    Event<Vector2, bool> ClickUp;
    /// Where the held press began, and where it is now.
    Event<Vector2, Vector2> ClickDrag;
    /// A second finger ended the press, so no `ClickUp` follows.
    Event<> ClickCancel;

    /// Where the ray through a point of the viewport meets the plane; the origin if it does not.
    static Vector2 GetWorldPositionFromViewpoint(const Camera& camera, Vector2 viewportPoint);
    static Vector2 GetViewpointPosFromWorld(const Camera& camera, Vector2 worldPoint);
    Vector2 WorldPos(Vector2 viewportPoint) const;

    /// A positive amount zooms out.
    virtual void Zoom(float /*amount*/) {}
    /// Moves the battle across the screen by that share of the viewport.
    virtual void Shift(Vector2 /*delta*/) {}

    /// A press that began on the battle is held.
    bool isDown = false;
    Vector2 worldDown{0};

protected:
    void OnEnable() override;
    void OnDisable() override { isDown = false; }
    void OnUpdate() override;

    virtual void Drag(Vector2 start, Vector2 now, Vector2 /*delta*/) { ClickDrag(start, now); }

private:
    void PinchGesture_Pinch(const PinchGesture::PinchEvent& data);
    void HandleCameraInteraction(InputElement& element, InputItem& input);
};

} // namespace Com::Brenmoor::Talvane::Battles
