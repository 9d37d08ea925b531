/*
 * Wheel, pinch and held keys end in the virtual Zoom and Shift, which a derived camera fills in,
 * while a press is passed on as events with positions on the battle plane. isDown and worldDown
 * carry a press from its start through its drags until it is released or cancelled.
 */
#include "battle/cameras/ViewCamera.h"

#include "engine/input/InputState.h"
#include "engine/render/Camera.h"
#include "ui/input/InputCamera.h"
#include "ui/input/InputItem.h"
#include "ui/input/TextInputElement.h"

namespace Com::Brenmoor::Talvane::Battles {
namespace {

constexpr float ZoomPerWheelNotch = -10;
constexpr float ZoomPerPinchPixel = -0.1F;

struct KeyShift {
    Key letter;
    Key arrow;
    Vector2 shiftPerFrame;
};

// The shifts move the battle, not the view: W pushes the battle down, so the view travels up.
const KeyShift KeyShifts[] = {
    {Key::W, Key::Up, {0, -0.02F}},
    {Key::A, Key::Left, {0.02F, 0}},
    {Key::D, Key::Right, {-0.02F, 0}},
    {Key::S, Key::Down, {0, 0.02F}},
};

} // namespace

Vector2 ViewCamera::GetWorldPositionFromViewpoint(const Camera& camera, Vector2 viewportPoint) {
    const Ray ray = camera.ViewportRay(viewportPoint);
    // An origin at z = -20 with a direction z of 0.5 gives a distance of 40. A plane behind the
    // camera gives a negative distance, which is turned down below.
    const float distance = Ratio(-ray.origin.z, ray.direction.z);
    return distance > 0 && std::isfinite(distance) ? Vector2(ray.PointAt(distance)) : Vector2(0);
}

Vector2 ViewCamera::GetViewpointPosFromWorld(const Camera& camera, Vector2 worldPoint) {
    return camera.WorldToViewport({worldPoint, 0});
}

Vector2 ViewCamera::WorldPos(Vector2 viewportPoint) const {
    return GetWorldPositionFromViewpoint(*Get<Camera>(), viewportPoint);
}

void ViewCamera::OnEnable() {
    InputCamera& input = *Get<InputCamera>();
    WhileEnabled(input.OnInteraction, &ViewCamera::HandleCameraInteraction);
    WhileEnabled(input.OnMouseWheel, [this](InputElement&, Vector2 notches) { Zoom(ZoomPerWheelNotch * notches.y); });
    WhileEnabled(PinchGesture::Pinch, &ViewCamera::PinchGesture_Pinch);
}

void ViewCamera::OnUpdate() {
    // Otherwise typing a W or an A into a text field would also move the view.
    if (TextInputElement::IsEditingAnyText()) {
        return;
    }
    for (const auto& [letter, arrow, shift] : KeyShifts) {
        if (InputState::IsHeld(letter) || InputState::IsHeld(arrow)) {
            Shift(shift);
        }
    }
}

void ViewCamera::PinchGesture_Pinch(const PinchGesture::PinchEvent& data) {
    Zoom(ZoomPerPinchPixel * data.delta);
}

// A press that a control consumed never sets isDown, so its drags are ignored, yet its release
// still raises ClickUp, with false. For the same reason ClickDown is only ever raised with true.
void ViewCamera::HandleCameraInteraction(InputElement&, InputItem& input) {
    const Vector2 position = WorldPos(input.CurrentPosition());
    if (input.IsDownAndNotConsumed()) {
        isDown = true;
        worldDown = position;
        ClickDown(position, true);
    } else if (input.IsUp()) {
        isDown = false;
        ClickUp(position, !input.IsConsumed());
    } else if (input.IsCancelled()) {
        isDown = false;
        ClickCancel();
    } else if (isDown && input.IsDrag()) {
        Drag(worldDown, position, input.GetMovement());
    }
}

} // namespace Com::Brenmoor::Talvane::Battles
