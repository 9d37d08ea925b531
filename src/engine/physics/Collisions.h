#pragma once

#include "engine/physics/Collider2D.h"
#include "engine/physics/Collider3D.h"

#include <vector>

namespace Com::Brenmoor {

struct LineHit {
    Ref<Collider2D> collider;
    Vector2 point;
    /// How far along the line the point lies, from 0 to 1.
    float fraction;
};

/// Questions about the enabled colliders, answered from where their objects stand right now. Nothing is simulated.
/// Colliders that tie come in the order in which they were enabled.
class Collisions {
public:
    /// The flat colliders over a point, lowest z first.
    static std::vector<Ref<Collider2D>> OverPoint(Vector2 point, LayerMask layers = LayerMask::All());

    /// The flat colliders that a line touches, in order along it.
    static std::vector<LineHit> AlongLine(Vector2 from, Vector2 to, LayerMask layers = LayerMask::All());

    /// The solid colliders that a ray hits, nearest first.
    static std::vector<RayHit> AlongRay(const Ray& ray, LayerMask layers = LayerMask::All(),
                                        float maxDistance = Collider3D::Unlimited);

private:
    friend class Collider2D;
    friend class Collider3D;

    static inline std::vector<Collider2D*> flatColliders;
    static inline std::vector<Collider3D*> solidColliders;
};

} // namespace Com::Brenmoor
