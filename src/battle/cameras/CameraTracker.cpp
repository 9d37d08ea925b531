/*
 * OnUpdate grades how well the living ships are framed, eases CameraLerpTarget towards their
 * middle unless the mode is FreeMove, and adds the shake to give CameraTarget. As CameraTarget is
 * rebuilt from CameraLerpTarget each time, a change to CameraTarget alone is lost at the next
 * update, so Shift moves both.
 */
#include "battle/cameras/CameraTracker.h"

#include "engine/render/Camera.h"
#include "engine/scene/Time.h"

namespace Com::Brenmoor::Talvane::Battles {
namespace {

/// A part of the viewport. Both leave more room at the bottom, for the controls.
struct ViewFrame {
    float left;
    float right;
    float bottom;
    float top;

    bool Holds(const Vector3& point) const {
        return point.z > 0 && point.x > left && point.x < right && point.y > bottom && point.y < top;
    }
};

constexpr ViewFrame InnerFrame{0.15F, 0.85F, 0.3F, 0.85F};
constexpr ViewFrame OuterFrame{0.05F, 0.95F, 0.2F, 0.95F};

constexpr float ShakeAmplitude = 2;
constexpr float ShakeRate = 0.8F;

} // namespace

void CameraTracker::Shift(Vector2 amount) {
    if (mode == CameraMode::FreeMove && allowMovement) {
        CameraTarget -= Vector3(amount, 0);
        CameraLerpTarget -= Vector3(amount, 0);
    }
}

void CameraTracker::OnUpdate() {
    const float seconds = Time::UnscaledDelta();
    // This has to come first, because Containment and Focus dereference each entry without a
    // check.
    std::erase_if(trackMultiple, [](const Ref<SceneObject>& ship) { return !ship; });
    state = Containment();
    if (mode != CameraMode::FreeMove) {
        // With a speed of 4 and a frame of 0.02 s, this covers 0.08 of the way that is left. The
        // clamp stops a long frame from overshooting.
        CameraLerpTarget = glm::mix(CameraLerpTarget, Focus(), Clamp01(lerpSpeed * seconds));
    }

    shakeTime = Clamp01(shakeTime - seconds);
    const float phase = shakeTime * static_cast<float>(Time::UnscaledTime()) * ShakeRate;
    CameraTarget = CameraLerpTarget + Vector3(shakeTime * ShakeAmplitude * std::sin(phase), 0, 0);
}

Vector3 CameraTracker::Focus() const {
    Vector3 average{0};
    for (const Ref<SceneObject>& ship : trackMultiple) {
        average += ship->Position() / static_cast<float>(trackMultiple.size());
    }
    // The box starts around the mean but ends at the outermost ships: for x at 0, 0 and 9 the
    // focus is 4.5, not 3. Without ships it is the origin plus the offset.
    Vector3 low = average - 0.5F;
    Vector3 high = average + 0.5F;
    for (const Ref<SceneObject>& ship : trackMultiple) {
        low = glm::min(low, ship->Position());
        high = glm::max(high, ship->Position());
    }
    return (low + high) / 2.0F + Vector3(0, centerOffset, 0);
}

CameraTracker::ContainmentState CameraTracker::Containment() const {
    const Camera& camera = *Get<Camera>();
    ContainmentState worst = ContainmentState::In;
    for (const Ref<SceneObject>& ship : trackMultiple) {
        const Vector3 point = camera.WorldToViewport(ship->Position());
        if (!OuterFrame.Holds(point)) {
            return ContainmentState::Out;
        }
        if (!InnerFrame.Holds(point)) {
            // Between the two frames is the band where no zoom is needed. Without ships the result
            // stays `In`.
            worst = ContainmentState::All;
        }
    }
    return worst;
}

} // namespace Com::Brenmoor::Talvane::Battles
