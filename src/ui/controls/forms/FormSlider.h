#pragma once

#include "engine/scene/Component.h"

namespace Com::Brenmoor::Talvane {

class InputElement;
class InputItem;
class Picture;

/// A fraction that is set by dragging a handle, which travels from this object's origin to the right. A drag that began
/// on the touch area goes on wherever the finger wanders.
class FormSlider : public Component {
public:
    /// Raised by dragging only. Not named OnUpdate, which is the per-frame hook.
    Event<float> OnValueChanged;

    Ref<InputElement> input;
    Ref<Picture> handle;
    /// Optional: the part of the track that lies behind the handle.
    Ref<Picture> fill;

    float Value() const;
    void SetValue(float value);

    /// The handle's travel, in this object's units. Changing it keeps the value.
    float Width() const { return width; }
    void SetWidth(float travel);

    void StartDrag() { isDragging = true; }
    void StopDrag() { isDragging = false; }
    void Drag(const Vector3& worldPosition);

protected:
    void OnEnable() override;
    void OnDisable() override { StopDrag(); }

private:
    void Input_OnInteraction(InputElement& element, const InputItem& item);
    void Camera_OnInteraction(InputElement& camera, const InputItem& item);

    float width = 1;
    bool isDragging = false;
};

} // namespace Com::Brenmoor::Talvane
