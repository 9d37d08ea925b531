#pragma once

#include "engine/scene/Component.h"

namespace Com::Brenmoor::Talvane::Battles {

/// Decides where the camera on its object looks: at a set of ships, of which it also reports how well they are framed,
/// or wherever the player has dragged it.
class CameraTracker final : public Component {
public:
    enum class CameraMode { TrackAndContain, FreeMove, TrackOnly };
    /// `In` leaves room to zoom in, and `Out` has a ship at or beyond the edge of the view.
    enum class ContainmentState { All, Out, In };

    void Contain(std::vector<Ref<SceneObject>> targets) { trackMultiple = std::move(targets); }
    void Set(const Vector3& target) { CameraTarget = CameraLerpTarget = target; }
    void LerpTo(const Vector3& target) { CameraLerpTarget = target; }
    /// Moves the view against `amount`, if it is free to move.
    void Shift(Vector2 amount);

    CameraMode mode = CameraMode::TrackAndContain;
    ContainmentState state = ContainmentState::All;
    bool allowMovement = true;
    std::vector<Ref<SceneObject>> trackMultiple;
    /// Where the camera looks: `CameraLerpTarget`, and the shake.
    Vector3 CameraTarget{0};
    Vector3 CameraLerpTarget{0};
    /// The share of the way to the ships that is covered in a second.
    float lerpSpeed = 4;
    /// Added to the y of the followed point, to keep the ships clear of the controls below them.
    float centerOffset = -3;
    /// The seconds of shake that are left, at most 1.
    float shakeTime = 0;

protected:
    void OnUpdate() override;

private:
    Vector3 Focus() const;
    ContainmentState Containment() const;
};

} // namespace Com::Brenmoor::Talvane::Battles
