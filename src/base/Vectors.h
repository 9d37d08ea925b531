/*
 * Names the vector types of the engine and adds the small geometry on top of them: guarded steps
 * between vectors, a flat rectangle and a box. Both shapes are plain corner pairs that expect min
 * to be no greater than max on each axis, and nothing here sorts them. The box borrows the
 * rectangle's test for x and y and adds z itself.
 */
#pragma once

#include "base/Numbers.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Com::Brenmoor {

// The build makes GLM left-handed, with zero (or identity) as the default value.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

template <int Size>
using FloatVector = glm::vec<Size, float, glm::defaultp>;

/// The direction of a vector; zero for one too short to have any.
template <int Size>
FloatVector<Size> Normalized(FloatVector<Size> vector) {
    const float length = glm::length(vector);
    // Dividing by a length near zero would give huge or NaN components, so such a vector becomes
    // zero.
    return length > 1e-5F ? vector / length : FloatVector<Size>(0);
}

/// `t` is held to [0, 1].
template <int Size>
FloatVector<Size> Lerp(FloatVector<Size> from, FloatVector<Size> to, float t) {
    return from + (to - from) * Clamp01(t);
}

template <int Size>
FloatVector<Size> MoveTowards(FloatVector<Size> current, FloatVector<Size> target, float maxStep) {
    const float distance = glm::distance(current, target);
    // Landing exactly on the target stops any overshoot: from 0 to 10, steps of 4 give 4, 8, 10.
    // The zero test matters for a negative step, which passes the first test by and would then
    // divide by zero.
    return distance <= maxStep || distance == 0 ? target : current + (target - current) / distance * maxStep;
}

/// An axis-aligned rectangle, y up.
struct Rect {
    Vector2 min;
    Vector2 max;

    static Rect FromCenter(Vector2 center, Vector2 size) { return {center - size * 0.5F, center + size * 0.5F}; }
    static Rect FromCorner(Vector2 corner, Vector2 size) { return {corner, corner + size}; }

    Vector2 Center() const { return (min + max) * 0.5F; }
    Vector2 Size() const { return max - min; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }

    // Points on the edge count as inside, unlike in Overlaps.
    bool Contains(Vector2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }

    // Rectangles that only share an edge do not overlap, as the comparisons are strict.
    bool Overlaps(const Rect& other) const {
        return other.max.x > min.x && other.min.x < max.x && other.max.y > min.y && other.min.y < max.y;
    }

    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box.
struct Bounds {
    Vector3 min;
    Vector3 max;

    static Bounds FromCenter(Vector3 center, Vector3 size) { return {center - size * 0.5F, center + size * 0.5F}; }

    Vector3 Center() const { return (min + max) * 0.5F; }
    Vector3 Size() const { return max - min; }
    Vector3 Extents() const { return Size() * 0.5F; }
    Rect Flat() const { return {Vector2(min), Vector2(max)}; }

    bool Contains(Vector3 point) const {
        return Flat().Contains(Vector2(point)) && point.z >= min.z && point.z <= max.z;
    }

    void Encapsulate(Vector3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }

    // Adding two opposite corners is enough to take in the whole of an axis-aligned box.
    void Encapsulate(const Bounds& other) {
        Encapsulate(other.min);
        Encapsulate(other.max);
    }

    bool operator==(const Bounds&) const = default;
};

} // namespace Com::Brenmoor
