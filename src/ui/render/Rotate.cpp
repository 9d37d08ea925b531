/*
 * Scales the speed by the frame's time: 90 degrees a second over 0.02 seconds turns 1.8 degrees.
 */
#include "ui/render/Rotate.h"

#include "engine/scene/Rotations.h"
#include "engine/scene/Time.h"

namespace Com::Brenmoor::Talvane {

void Rotate::OnUpdate() {
    const Vector3 turn = rotation * Time::Delta();
    if (space == Space::Self) {
        Object().Rotate(turn);
    } else {
        // Multiplying from the left turns about the world's axes.
        Object().SetRotation(RotationFromEuler(turn) * Object().Rotation());
    }
}

} // namespace Com::Brenmoor::Talvane
