#pragma once

#include "engine/scene/Ray.h"

#include <optional>

namespace Com::Brenmoor {

// Each gives the multiple of the ray's direction at which it first meets the shape: 0 from inside, none on a miss.

/// An axis-aligned box centred on the origin.
std::optional<float> IntersectBox(const Ray& ray, const Vector3& size);

/// A sphere centred on the origin.
std::optional<float> IntersectSphere(const Ray& ray, float radius);

/// The plane through `point`, from either side.
std::optional<float> IntersectPlane(const Ray& ray, const Vector3& normal, const Vector3& point);

} // namespace Com::Brenmoor
