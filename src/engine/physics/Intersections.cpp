/*
 * Finds where a ray first enters a box, a sphere or a plane, as a multiple of a direction that
 * need not have unit length. The functions share no state. Box and sphere take the ray in the
 * shape's own space.
 */
#include "engine/physics/Intersections.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Com::Brenmoor {

std::optional<float> IntersectBox(const Ray& ray, const Vector3& size) {
    float entry = 0;
    float exit = std::numeric_limits<float>::infinity();
    // Each axis narrows the stretch between entry and exit: half size 1, origin -3 and direction 1
    // give 2 to 4. Entry starts at 0, so a box behind the ray leaves exit below entry and misses.
    for (int axis = 0; axis < 3; ++axis) {
        const float half = std::abs(size[axis]) / 2;
        if (ray.direction[axis] == 0) {
            if (std::abs(ray.origin[axis]) > half) {
                return std::nullopt;
            }
            continue;
        }
        const float low = (-half - ray.origin[axis]) / ray.direction[axis];
        const float high = (half - ray.origin[axis]) / ray.direction[axis];
        entry = std::max(entry, std::min(low, high));
        exit = std::min(exit, std::max(low, high));
    }
    return entry <= exit ? std::optional(entry) : std::nullopt;
}

std::optional<float> IntersectSphere(const Ray& ray, float radius) {
    if (glm::length(ray.origin) <= radius) {
        return 0.0f;
    }
    const float speedSquared = glm::dot(ray.direction, ray.direction);
    const float approach = -glm::dot(ray.origin, ray.direction);
    // Also turns away a zero direction, which would divide by zero below.
    if (!(approach > 0)) {
        return std::nullopt;
    }
    // Working from the nearest point keeps a small sphere hittable from thousands of units away.
    const float toNearest = approach / speedSquared;
    const Vector3 nearest = ray.PointAt(toNearest);
    const float depthSquared = radius * radius - glm::dot(nearest, nearest);
    // Origin (0, 0, -5), direction (0, 0, 2) and radius 1 give 2.5 - sqrt(1 / 4) = 2.
    return depthSquared >= 0 ? std::optional(toNearest - std::sqrt(depthSquared / speedSquared)) : std::nullopt;
}

std::optional<float> IntersectPlane(const Ray& ray, const Vector3& normal, const Vector3& point) {
    const float approach = glm::dot(ray.direction, normal);
    if (approach == 0) {
        return std::nullopt;
    }
    const float distance = glm::dot(point - ray.origin, normal) / approach;
    return distance >= 0 ? std::optional(distance) : std::nullopt;
}

} // namespace Com::Brenmoor
