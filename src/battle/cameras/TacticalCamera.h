#pragma once

#include "battle/cameras/CameraTracker.h"
#include "battle/cameras/ViewCamera.h"

namespace Com::Brenmoor::Talvane::Battles {

class CameraAreaRestriction;

/// Places the battle's camera over the tracker's target. Far out it swaps from a tilted view to a flat one, by
/// narrowing the lens while backing off, so that the framed area keeps its size throughout.
class TacticalCamera final : public ViewCamera {
public:
    CameraTracker& Tracker() const { return *Get<CameraTracker>(); }

    void Zoom(float amount) override;
    void Shift(Vector2 delta) override;
    /// The tilted view, at the zoom that was asked for.
    void Reset();

    /// From 0, the closest, to 1. `zoom` follows `zoomTarget`.
    float zoom = 0;
    float zoomTarget = 0;
    /// The framed height at either end of the zoom, less 10.
    float minZoom = 10;
    float maxZoom = 20;
    /// The tilt of the perspective view, in degrees.
    float minZoomRotation = 35;
    bool allowOrthograpicSwap = true;
    /// The flat view is wanted.
    bool isOrtho = false;
    /// From 1 in the tilted view to almost 0 in the flat one.
    float transition = 1;
    /// The height of the area that is framed at the target.
    float frustumHeight = 10;

    // Set by the template; all optional.
    /// A drag or a key frees the tracker.
    bool dragBreakTracking = false;
    Ref<CameraAreaRestriction> areaRestriction;
    Ref<SceneObject> grid;
    Ref<SceneObject> audioListener;

protected:
    void OnStart() override { Reset(); }
    void OnUpdate() override;
    void OnDisable() override;
    void Drag(Vector2 start, Vector2 now, Vector2 delta) override;

private:
    void UpdateZoom(float seconds);
    void ZoomToContain(float seconds);
    void Place();

    /// The automatic zoom sets in gradually.
    float zoomSoften = 0;
};

} // namespace Com::Brenmoor::Talvane::Battles
