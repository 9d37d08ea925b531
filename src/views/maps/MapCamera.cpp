/*
 * Turns drags, keys, wheel and pinches into a wanted point and zoom, and moves the camera after
 * them. Input writes `camTarget` and `camZoom`, `Glide` draws the soft values towards them, and
 * `PlaceCamera` reads only the soft ones. A call without `lerp` sets both, so the view jumps.
 * Clicks on the map's plane are passed on as points in the world.
 */
#include "views/maps/MapCamera.h"

#include "engine/input/InputState.h"
#include "engine/physics/Collider3D.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "ui/input/InputCamera.h"
#include "ui/input/InputItem.h"
#include "ui/input/PinchGesture.h"
#include "ui/input/TextInputElement.h"

namespace Com::Brenmoor::Talvane::Maps {
namespace {

constexpr float ZoomPerPinchPixel = 0.005F;
constexpr float ZoomPerWheelNotch = 0.15F;
constexpr float UnitsPerDraggedViewport = 12;
constexpr float KeyUnitsPerSecond = 6;
/// A press that has moved less than this share of the viewport may yet be a tap.
constexpr float LeastReportedDrag = 0.02F;
constexpr float ZoomGlideRate = 8;
constexpr float TargetGlideRate = 3;
constexpr float FarthestTap = 100'000;

struct KeyMove {
    Key letter;
    Key arrow;
    float x;
    float y;
};

constexpr KeyMove KeyMoves[] = {
    {Key::A, Key::Left, -1, 0},
    {Key::D, Key::Right, 1, 0},
    {Key::W, Key::Up, 0, 1},
    {Key::S, Key::Down, 0, -1},
};

} // namespace

float MapCamera::MovementMulti() const {
    // From 1 at the nearest zoom to 2.5 at the farthest, so a drag covers more of the map when
    // more of it is visible.
    return Lerp(1, 2.5F, camZoom);
}

void MapCamera::SetTarget(const Vector3& target, bool lerp, bool removeSoften) {
    camTarget = target;
    if (!lerp) {
        softTarget = target;
    }
    if (removeSoften) {
        softenMulti = 1;
    }
}

void MapCamera::ShiftTarget(const Vector3& offset, bool lerp) {
    SetTarget(softTarget + offset, lerp, true);
}

void MapCamera::Zoom(float amount, bool lerp) {
    camZoom = Clamp01(camZoom + amount);
    if (!lerp) {
        softZoom = camZoom;
    }
    // Ends the slow opening, even if the zoom was already at its limit.
    softenMulti = 1;
    OnMovement();
}

void MapCamera::OnEnable() {
    WhileEnabled(worldInteraction->OnClick, &MapCamera::WorldInteraction_OnClick);
    WhileEnabled(inputCamera->OnInteraction, &MapCamera::InputCamera_OnInteraction);
    WhileEnabled(inputCamera->OnMouseWheel,
                 [this](InputElement&, Vector2 scroll) { Zoom(-ZoomPerWheelNotch * scroll.y, true); });
    WhileEnabled(PinchGesture::Pinch,
                 [this](const PinchGesture::PinchEvent& pinch) { Zoom(-ZoomPerPinchPixel * pinch.delta, true); });

    // A release may have gone unseen while the component was disabled. The shown zoom starts
    // farther out than the wanted one, so the map opens by slowly moving in. The target is left as
    // it was set.
    isDragging = false;
    camZoom = 0.1F;
    softZoom = 0.35F;
    softenMulti = 0.3F;
}

void MapCamera::OnLateUpdate() {
    // Without this, typing a W or an A into a text field would also move the map.
    if (!TextInputElement::IsEditingAnyText()) {
        FollowKeys(Time::UnscaledDelta());
    }
    // Unscaled time keeps the camera independent of the game's speed. Keys come first and placing
    // last, so a key press shows in the same frame.
    Glide(Time::UnscaledDelta());
    PlaceCamera();
}

void MapCamera::InputCamera_OnInteraction(InputElement&, InputItem& item) {
    // A drag counts only if it began with a press that nothing else had consumed, and it lasts as
    // long as the item reports dragging.
    isDragging = item.IsDownAndNotConsumed() || (isDragging && item.IsDrag());
    if (!isDragging) {
        return;
    }
    // Negative, so that the map follows the pointer. Half a viewport is 6 units at the nearest
    // zoom and 15 at the farthest.
    ShiftTarget(Vector3(Vector2(item.GetMovement()), 0) * (-UnitsPerDraggedViewport * MovementMulti()), false);
    if (glm::length(item.GetAbsoluteMovement()) > LeastReportedDrag) {
        OnMovement();
    }
}

void MapCamera::WorldInteraction_OnClick(InputElement& plane, InputItem& item) {
    const Ray ray = inputCamera->Parent().ViewportRay(Vector2(item.CurrentPosition()));
    if (const std::optional<RayHit> hit = plane.Get<Collider3D>()->CastRay(ray, FarthestTap)) {
        OnWorldClick(hit->point);
    }
}

void MapCamera::FollowKeys(float seconds) {
    for (const KeyMove& move : KeyMoves) {
        // A letter and its arrow held together count once. Each direction is added separately, so
        // two keys move diagonally and opposite ones cancel out.
        if (InputState::IsHeld(move.letter) || InputState::IsHeld(move.arrow)) {
            ShiftTarget(Vector3(move.x, move.y, 0) * (KeyUnitsPerSecond * MovementMulti() * seconds), false);
            OnMovement();
        }
    }
}

void MapCamera::Glide(float seconds) {
    softZoom = Lerp(softZoom, camZoom, ZoomGlideRate * seconds * softenMulti);
    // The clamp keeps a very long frame from carrying the view past its target.
    softTarget += (camTarget - softTarget) * Clamp01(TargetGlideRate * seconds * softenMulti);

    // Only the wanted point is pulled back, so a view dragged too far glides home. A target at
    // (60, 0) becomes (45, 0).
    const float distance = glm::length(camTarget);
    if (distance > MaxMovementFromCenter) {
        camTarget *= MaxMovementFromCenter / distance;
    }
}

void MapCamera::PlaceCamera() const {
    SceneObject& camera = inputCamera->Object();
    camera.SetEulerAngles({Lerp(minCamAngle, maxCamAngle, softZoom), 0, 0});
    const Vector3 aim(softTarget.x, softTarget.y, MapDepth);
    // Backs away from the aim along the view direction, so the aim stays in the middle of the
    // picture at any pitch.
    camera.SetPosition(aim - camera.Forward() * Lerp(minCamDistance, maxCamDistance, softZoom));
}

} // namespace Com::Brenmoor::Talvane::Maps
