/*
 * Answers point and ray queries against solid shapes. Both go through DistanceAlong, which brings
 * the ray into the object's space and leaves the geometry to the shape's CastLocalRay.
 */
#include "engine/physics/Collider3D.h"

#include "engine/physics/Collisions.h"
#include "engine/physics/Intersections.h"

namespace Com::Brenmoor {

void Collider3D::OnEnable() {
    Collisions::solidColliders.push_back(this);
}

void Collider3D::OnDisable() {
    std::erase(Collisions::solidColliders, this);
}

bool Collider3D::Contains(const Vector3& worldPoint) const {
    // The point is asked about as a ray without direction, so every CastLocalRay has to cope with
    // a zero direction.
    return DistanceAlong({worldPoint, Vector3(0)}).has_value();
}

std::optional<RayHit> Collider3D::CastRay(const Ray& ray, float maxDistance) {
    const auto distance = DistanceAlong(ray);
    if (!distance || *distance > maxDistance) {
        return std::nullopt;
    }
    return RayHit{this, ray.PointAt(*distance), *distance};
}

std::optional<float> Collider3D::DistanceAlong(const Ray& ray) const {
    const glm::mat3 axes(Object().WorldMatrix());
    // An object scaled to nothing along an axis has no inverse, and so is never hit.
    if (glm::determinant(axes) == 0) {
        return std::nullopt;
    }
    // The direction is left as long as it comes out, so that distances along the local ray are world distances.
    const glm::mat3 toLocal = glm::inverse(axes);
    // At a scale of 2, a direction of length 1 becomes 0.5 long; a local gap of 3 then takes 3 /
    // 0.5 = 6, the distance in the world.
    return CastLocalRay({toLocal * (ray.origin - Object().Position()) - center, toLocal * ray.direction});
}

std::optional<float> BoxCollider3D::CastLocalRay(const Ray& ray) const {
    return IntersectBox(ray, size);
}

std::optional<float> SphereCollider3D::CastLocalRay(const Ray& ray) const {
    return IntersectSphere(ray, radius);
}

} // namespace Com::Brenmoor
