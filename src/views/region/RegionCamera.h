#pragma once

#include "engine/scene/Component.h"
#include "ui/input/PinchGesture.h"

namespace Com::Brenmoor::Talvane {
struct AreaDefinition;
class InputElement;
class InputItem;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Sector {
class SectorInfoDisplay;
}

namespace Com::Brenmoor::Talvane::Regions {

class RegionEntityVisual;
class RegionView;

/// Follows the player's fleet over the region's plane, z = 0, and turns taps into selections. A selected entity draws
/// the camera to itself until it is released. The sector panel, the sky and the sound follow what is shown.
class RegionCamera final : public Component {
public:
    static constexpr float MinZoom = 30;
    static constexpr float MaxZoom = 150;

    Event<Vector3> OnSelectWorld;
    Event<RegionEntityVisual&> OnSelectEntity;
    Event<> OnClear;

    /// Releases the lock and raises `OnClear`.
    void ClearSelection();
    bool IsLocked() const { return static_cast<bool>(lockTarget); }
    /// What the camera is heading for: the locked entity, or else `Target`.
    Vector3 CameraTarget() const;
    /// The distance that the player has set.
    float ZoomDistance() const { return zoomDistance; }

    /// Where the player's fleet was last seen.
    Vector3 Target{0};

    // Set by the template.
    Ref<InputElement> worldInput;
    Ref<RegionView> regionView;
    Ref<Sector::SectorInfoDisplay> sectorInfoDisplay;
    Ref<SceneObject> audioListener;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

private:
    static constexpr float StartZoom = 50;

    void WorldInput_OnClick(InputElement& element, InputItem& input);
    void WorldInput_OnInteraction(InputElement& element, InputItem& input);
    void WorldInput_OnMouseWheel(InputElement& element, Vector2 delta);
    void PinchGesture_OnPinch(const PinchGesture::PinchEvent& pinch);

    void ZoomIn(float distance);
    void Glide(float factor);
    void UpdateSector();
    void ShowArea(const AreaDefinition* area);
    void UpdateOwner();

    Vector3 softTarget{0};
    float zoomDistance = StartZoom;
    float zoomDistanceTarget = StartZoom;
    float zoomDistanceSmooth = StartZoom;
    bool snapToTarget = true;
    Ref<SceneObject> lockTarget;
    const AreaDefinition* currentArea = nullptr;
};

} // namespace Com::Brenmoor::Talvane::Regions
