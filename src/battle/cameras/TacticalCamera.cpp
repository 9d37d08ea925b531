/*
 * Each update eases zoom towards zoomTarget, lets the tracker's containment nudge zoomTarget,
 * moves transition towards the wanted view and then places the camera. Player and automatic zoom
 * both go through zoomTarget, so they share one clamp and one easing. Place comes last because it
 * needs the new frustumHeight and transition.
 */
#include "battle/cameras/TacticalCamera.h"

#include "battle/cameras/CameraAreaRestriction.h"
#include "engine/scene/Time.h"
#include "runtime/sound/SoundManager.h"

namespace Com::Brenmoor::Talvane::Battles {
namespace {

constexpr float ZoomPerAmount = 0.004F;
constexpr float ZoomFollowRate = 6;
constexpr float AutoZoomAmountPerSecond = 12;
constexpr float FrameMargin = 10;

// Between the two the view stays as it is, so that it does not flicker at a threshold.
constexpr float FlatFromZoom = 0.8F;
constexpr float TiltedUpToZoom = 0.4F;

constexpr float FlatTransition = 0.01F;
constexpr float FlatFieldOfView = 5;
constexpr float TiltedFieldOfView = 60;

// How far a drag across the whole screen moves the view.
constexpr float NearDragDistance = 50;
constexpr float FarDragDistance = 170;

constexpr float FarEffectVolume = 0.35F;

} // namespace

void TacticalCamera::Zoom(float amount) {
    zoomTarget = Clamp01(zoomTarget + ZoomPerAmount * amount);
}

void TacticalCamera::Shift(Vector2 delta) {
    // The mode has to change before the call below, since the tracker ignores a shift in any other
    // mode.
    if (dragBreakTracking) {
        Tracker().mode = CameraTracker::CameraMode::FreeMove;
    }
    // A delta of 0.02 moves the target by 1 when closest and by 3.4 when farthest.
    Tracker().Shift(delta * Lerp(NearDragDistance, FarDragDistance, zoom));
}

void TacticalCamera::Drag(Vector2 start, Vector2 now, Vector2 delta) {
    ViewCamera::Drag(start, now, delta);
    Shift(delta);
}

void TacticalCamera::Reset() {
    isOrtho = false;
    transition = 1;
    zoom = zoomTarget;
}

void TacticalCamera::OnUpdate() {
    ViewCamera::OnUpdate();
    const float seconds = Time::UnscaledDelta();
    UpdateZoom(seconds);
    ZoomToContain(seconds);
    transition = Clamp(transition + (isOrtho ? -seconds : seconds), FlatTransition, 1);
    Place();

    if (grid) {
        grid->SetActive(true);
    }
    SoundManager::SetEffectVolumeMulti(Lerp(1, FarEffectVolume, zoom));
}

void TacticalCamera::OnDisable() {
    ViewCamera::OnDisable();
    SoundManager::SetEffectVolumeMulti(1);
}

void TacticalCamera::UpdateZoom(float seconds) {
    zoom = Lerp(zoom, zoomTarget, ZoomFollowRate * seconds);
    // At a target of 0.6 the view is flat after coming down from 0.8, but tilted after rising from
    // 0.4.
    isOrtho = allowOrthograpicSwap && (zoomTarget >= FlatFromZoom || (isOrtho && zoomTarget > TiltedUpToZoom));
    frustumHeight = SmoothStep(minZoom, maxZoom, zoom) + FrameMargin;
}

// At full strength this moves zoomTarget by 12 * 0.004 = 0.048 a second. `Out` zooms out and `In`
// zooms in, while `All` stops the zoom and makes the next one start gently again.
void TacticalCamera::ZoomToContain(float seconds) {
    using enum CameraTracker::ContainmentState;
    const CameraTracker& tracker = Tracker();
    if (tracker.mode != CameraTracker::CameraMode::TrackAndContain || tracker.state == All) {
        zoomSoften = 0;
        return;
    }
    zoomSoften = Lerp(zoomSoften, 1, seconds);
    const float amount = zoomSoften * AutoZoomAmountPerSecond * seconds;
    Zoom(tracker.state == Out ? amount : -amount);
}

void TacticalCamera::Place() {
    Camera& camera = *Get<Camera>();
    // The lens and the tilt are set before Adjust, which measures the view through this camera,
    // and before the distance, which is worked out from the lens.
    camera.SetFieldOfView(SmoothStep(FlatFieldOfView, TiltedFieldOfView, transition));
    Object().SetEulerAngles({-SmoothStep(0, minZoomRotation, transition), 0, 0});

    Vector3 target = Tracker().CameraTarget;
    if (areaRestriction) {
        constexpr float Tolerance = 0.01F;
        const Vector3 allowed = areaRestriction->Adjust(camera, target);
        if (glm::distance(allowed, target) > Tolerance) {
            // Handing the allowed point back keeps a drag against the edge from piling up an
            // offset that would have to be dragged back first.
            Tracker().Set(allowed);
        }
        target = allowed;
    }

    // To frame a height of 20, the camera stands about 17 away at 60 degrees and about 229 away at
    // 5.
    const float distance = frustumHeight / 2 / std::tan(camera.FieldOfView() / 2 * RadiansPerDegree);
    Object().SetPosition(target - Object().Forward() * distance);
    if (audioListener) {
        audioListener->SetPosition(target);
    }
}

} // namespace Com::Brenmoor::Talvane::Battles
