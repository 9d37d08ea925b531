#pragma once

#include "base/Vectors.h"
#include "engine/scene/Ref.h"

namespace Com::Brenmoor {

class SceneObject;

/// Says what on the canvases the pointer can reach. Scroll views ask for themselves; buttons are hit through their
/// colliders, and whoever routes those hits asks Reaches, so that a row scrolled out of sight takes no taps.
class CanvasPointer {
public:
    /// The topmost scroll view or pointer-blocking image at a screen point. Empty if there is none, or if a collider
    /// from outside its canvas lies in front of it.
    static Ref<SceneObject> TargetAt(Vector2 screenPoint);

    /// False where a mask clips the object, when a canvas above it is disabled, and when a group lets the pointer
    /// through. True for any object that is under none of these.
    static bool Reaches(const SceneObject& object, const Vector3& worldPoint);

    /// False when a group at or above the object is not interactable.
    static bool IsInteractable(const SceneObject& object);
};

} // namespace Com::Brenmoor
