/*
 * Converts between Euler angles in degrees, quaternions and directions. Angles are read back from
 * the rotated axes, the columns of the rotation matrix, in double precision.
 */
#include "engine/scene/Rotations.h"

#include <cmath>

namespace Com::Brenmoor {

namespace {

constexpr float Negligible = 1e-6f;

float WrappedDegrees(double radians) {
    // Rounding noise just below zero must read as 0, not as almost a full turn.
    constexpr double Noise = 1e-4;
    const double degrees = glm::degrees(radians);
    // With -90 this gives 270, with -0.00005 it gives 0.
    return static_cast<float>(degrees < -Noise ? degrees + 360 : std::max(degrees, 0.0));
}

} // namespace

Quaternion RotationFromEuler(const Vector3& degrees) {
    const Vector3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, Vector3(0, 1, 0)) * glm::angleAxis(radians.x, Vector3(1, 0, 0)) *
           glm::angleAxis(radians.z, Vector3(0, 0, 1));
}

Vector3 EulerFromRotation(const Quaternion& rotation) {
    const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    // Never negative, so the pitch stays within 90 degrees of level: (120, 0, 0) reads back as
    // (60, 180, 180), the same rotation.
    const double level = std::hypot(axes[2].x, axes[2].z);
    const float pitch = WrappedDegrees(std::atan2(-axes[2].y, level));
    if (level < Negligible) {
        // Facing straight up or down, the turns about y and z are the same turn.
        return {pitch, WrappedDegrees(std::atan2(-axes[0].z, axes[0].x)), 0};
    }
    return {pitch, WrappedDegrees(std::atan2(axes[2].x, axes[2].z)), WrappedDegrees(std::atan2(axes[0].y, axes[1].y))};
}

bool PointsSomewhere(const Vector3& direction) {
    const float length = glm::length(direction);
    // The comparison is false for NaN, and isfinite turns away infinity.
    return length > Negligible && std::isfinite(length);
}

Quaternion RotationAlong(const Vector3& direction, const Vector3& up) {
    if (!PointsSomewhere(direction)) {
        return {1, 0, 0, 0};
    }
    const Vector3 forward = glm::normalize(direction);
    Vector3 right = glm::cross(up, forward);
    // Here `up` is parallel to `forward` or has no length, so another axis must supply `right`.
    if (glm::length(right) < Negligible) {
        const Vector3 fallback = std::abs(forward.x) < 0.9f ? Vector3(1, 0, 0) : Vector3(0, 0, -1);
        // Taking away the part along `forward` leaves a right angle; the 0.9 limit keeps the
        // remainder well above zero.
        right = fallback - forward * glm::dot(fallback, forward);
    }
    right = glm::normalize(right);
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

} // namespace Com::Brenmoor
