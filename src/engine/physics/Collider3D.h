#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ray.h"

#include <limits>
#include <optional>

namespace Com::Brenmoor {

class Collider3D;

struct RayHit {
    Ref<Collider3D> collider;
    Vector3 point;
    float distance;
};

/// A solid shape that Collisions finds while it is enabled. It follows its object's placement.
class Collider3D : public Component {
public:
    static constexpr float Unlimited = std::numeric_limits<float>::infinity();

    /// The shape's place in its object's space.
    Vector3 center{0};

    bool Contains(const Vector3& worldPoint) const;
    /// A ray that starts inside hits at distance 0.
    std::optional<RayHit> CastRay(const Ray& ray, float maxDistance = Unlimited);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    virtual std::optional<float> CastLocalRay(const Ray& ray) const = 0;

    std::optional<float> DistanceAlong(const Ray& ray) const;
};

class BoxCollider3D : public Collider3D {
public:
    explicit BoxCollider3D(const Vector3& size = Vector3(1)) : size(size) {}

    Vector3 size;

private:
    std::optional<float> CastLocalRay(const Ray& ray) const override;
};

class SphereCollider3D : public Collider3D {
public:
    explicit SphereCollider3D(float radius = 0.5f) : radius(radius) {}

    float radius;

private:
    std::optional<float> CastLocalRay(const Ray& ray) const override;
};

} // namespace Com::Brenmoor
