#pragma once

#include "base/Vectors.h"

namespace Com::Brenmoor {
class SceneObject;
}

/// Measuring and moving scene objects. Those that move one return its new local position.
namespace Com::Brenmoor::Talvane::TransformExtensions {

Vector3 SetLocalX(SceneObject& target, float x);
Vector3 SetLocalY(SceneObject& target, float y);
Vector3 SetLocalZ(SceneObject& target, float z);

/// The box around what the object's renderers show, in world units and relative to its world position; an empty box if
/// there are none. `includeInactive` also counts disabled renderers and children that are switched off.
/// Pending layout is settled first.
Bounds GetBounds(const SceneObject& target, bool includeChildren = true, bool includeInactive = false);
float GetXSize(const SceneObject& target, bool includeChildren = true, bool includeInactive = false);
float GetYSize(const SceneObject& target, bool includeChildren = true, bool includeInactive = false);

/// World lengths in the units of an unrotated object's own space, which is the space its children are placed in.
Vector2 ToLocalUnits(const SceneObject& space, Vector2 worldLengths);
/// World lengths in the units of the object's local position.
Vector2 ToParentUnits(const SceneObject& target, Vector2 worldLengths);

/// Puts the middle of the object's content on its parent's origin.
Vector3 CenterX(SceneObject& target, bool includeInactive = false);
/// Likewise, always counting what is inactive.
Vector3 CenterY(SceneObject& target);

} // namespace Com::Brenmoor::Talvane::TransformExtensions
