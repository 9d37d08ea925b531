/*
 * Runs each query over the list of enabled colliders, keeps those on the wanted layers that are
 * hit, and returns the hits sorted. The colliders add and remove themselves in these lists.
 */
#include "engine/physics/Collisions.h"

#include <algorithm>

namespace Com::Brenmoor {

namespace {

bool IsOn(const Component& collider, LayerMask layers) {
    return layers.Contains(collider.Object().Layer());
}

} // namespace

std::vector<Ref<Collider2D>> Collisions::OverPoint(Vector2 point, LayerMask layers) {
    std::vector<Ref<Collider2D>> hits;
    for (Collider2D* collider : flatColliders) {
        if (IsOn(*collider, layers) && collider->Contains(point)) {
            hits.emplace_back(collider);
        }
    }
    // Lowest z comes first. The sort is stable, so colliders at the same z stay in the order in
    // which they were enabled.
    std::ranges::stable_sort(hits, {}, [](const Ref<Collider2D>& hit) { return hit->Object().Position().z; });
    return hits;
}

std::vector<LineHit> Collisions::AlongLine(Vector2 from, Vector2 to, LayerMask layers) {
    std::vector<LineHit> hits;
    for (Collider2D* collider : flatColliders) {
        // The layer is checked first, which spares the geometry of colliders that are not wanted.
        if (const auto fraction = IsOn(*collider, layers) ? collider->CastLine(from, to) : std::nullopt) {
            // A fraction of 0.3 from (0, 0) to (10, 0) gives the point (3, 0).
            hits.push_back({collider, glm::mix(from, to, *fraction), *fraction});
        }
    }
    std::ranges::stable_sort(hits, {}, &LineHit::fraction);
    return hits;
}

std::vector<RayHit> Collisions::AlongRay(const Ray& ray, LayerMask layers, float maxDistance) {
    std::vector<RayHit> hits;
    for (Collider3D* collider : solidColliders) {
        if (auto hit = IsOn(*collider, layers) ? collider->CastRay(ray, maxDistance) : std::nullopt) {
            hits.push_back(std::move(*hit));
        }
    }
    // Nearest first.
    std::ranges::stable_sort(hits, {}, &RayHit::distance);
    return hits;
}

} // namespace Com::Brenmoor
