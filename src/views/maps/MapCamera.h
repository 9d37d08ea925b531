#pragma once

#include "engine/scene/Component.h"

namespace Com::Brenmoor::Talvane {
class InputCamera;
class InputElement;
class InputItem;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Maps {

/// The camera of the flat maps. Drags, pinches, the wheel, the keys and the maps themselves ask for a point and a zoom,
/// and what is shown glides after them. A zoom runs from 0, the nearest, to 1.
class MapCamera final : public Component {
public:
    /// The world z of the maps.
    static constexpr float MapDepth = 15;
    static constexpr float MaxMovementFromCenter = 45;

    /// The player has moved the view.
    Event<> OnMovement;
    Event<const Vector3&> OnWorldClick;

    Ref<InputCamera> inputCamera;
    /// The map's plane, with a solid collider.
    Ref<InputElement> worldInteraction;

    // The distance and the pitch, in degrees, at the two ends of the zoom.
    float minCamDistance = 0;
    float maxCamDistance = 0;
    float minCamAngle = 0;
    float maxCamAngle = 0;

    // What is asked for, and what is shown.
    float camZoom = 0;
    float softZoom = 0;
    Vector3 camTarget{0};
    Vector3 softTarget{0};
    /// The speed of the glide. A map opens slowly, until something moves it.
    float softenMulti = 0.25F;

    float ZoomMulti() const { return camZoom; }
    float ZoomMultiSoft() const { return softZoom; }
    /// Movements are faster when zoomed out.
    float MovementMulti() const;

    void SetTarget(const Vector3& target, bool lerp, bool removeSoften);
    /// Counts from the point that is shown, so it also ends a glide.
    void ShiftTarget(const Vector3& offset, bool lerp);
    void Zoom(float amount, bool lerp);

private:
    void OnEnable() override;
    void OnLateUpdate() override;

    void InputCamera_OnInteraction(InputElement& camera, InputItem& item);
    void WorldInteraction_OnClick(InputElement& plane, InputItem& item);
    void FollowKeys(float seconds);
    void Glide(float seconds);
    void PlaceCamera() const;

    bool isDragging = false;
};

} // namespace Com::Brenmoor::Talvane::Maps
