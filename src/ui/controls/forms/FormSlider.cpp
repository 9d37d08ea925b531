/*
 * Maps a fraction to the handle's local x and back; the handle's position is the only store of the
 * value. A press on the touch area arms the drag, and the main camera's element, which hears the
 * press wherever it goes, then moves the handle and ends the drag on release. The main camera must
 * therefore exist and carry an InputCamera when OnEnable runs.
 */
#include "ui/controls/forms/FormSlider.h"

#include "engine/canvas/UiRect.h"
#include "engine/render/Camera.h"
#include "ui/input/InputCamera.h"
#include "ui/layout/TransformExtensions.h"
#include "ui/render/Picture.h"

namespace Com::Brenmoor::Talvane {

float FormSlider::Value() const {
    return Clamp01(handle->Object().LocalPosition().x / width);
}

void FormSlider::SetValue(float value) {
    const float share = Clamp01(value);
    TransformExtensions::SetLocalX(handle->Object(), share * width);
    if (fill) {
        fill->Area().SetAnchors({0, 0}, {share, 1});
    }
}

void FormSlider::SetWidth(float travel) {
    // A track that has not been laid out yet has no length, and would lose the value.
    if (travel > 0) {
        // Read before the width changes: a handle at 0.5 of 1 moves to 100 of 200, but would read
        // as 0.5 / 200 afterwards.
        const float value = Value();
        width = travel;
        SetValue(value);
    }
}

void FormSlider::Drag(const Vector3& worldPosition) {
    SetValue(Object().WorldToLocal(worldPosition).x / width);
    OnValueChanged(Value());
}

void FormSlider::OnEnable() {
    StopDrag();
    WhileEnabled(input->OnInteraction, &FormSlider::Input_OnInteraction);
    WhileEnabled(Camera::Main()->Get<InputCamera>()->OnInteraction, &FormSlider::Camera_OnInteraction);
}

void FormSlider::Input_OnInteraction(InputElement&, const InputItem& item) {
    if (item.IsDownAndNotConsumed()) {
        StartDrag();
    }
}

void FormSlider::Camera_OnInteraction(InputElement&, const InputItem& item) {
    if (item.IsDrag() && isDragging) {
        Drag(Camera::Main()->ViewportToWorld(item.CurrentPosition()));
    } else if (item.IsUpOrCancelled()) {
        StopDrag();
    }
}

} // namespace Com::Brenmoor::Talvane
