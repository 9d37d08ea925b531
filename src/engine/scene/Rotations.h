#pragma once

#include "base/Vectors.h"

namespace Com::Brenmoor {

/// The rotation by those degrees about z, then x, then y.
Quaternion RotationFromEuler(const Vector3& degrees);

/// The inverse of RotationFromEuler, each angle in [0, 360).
Vector3 EulerFromRotation(const Quaternion& rotation);

/// Whether a direction is long enough, and finite, to say which way it points.
bool PointsSomewhere(const Vector3& direction);

/// The rotation that turns the z axis along `direction`, with the y axis as near to `up` as it can be. A direction
/// that points nowhere gives no rotation.
Quaternion RotationAlong(const Vector3& direction, const Vector3& up = {0, 1, 0});

} // namespace Com::Brenmoor
