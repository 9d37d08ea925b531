/*
 * Ties an effect to its visual and finds the point to aim at.
 */
#include "views/region/effects/ActivityEffect.h"

#include "views/region/RegionView.h"

namespace Com::Brenmoor::Talvane::Regions::Entities {

void AimedEffect::Set(RegionView& view, RegionEntityVisual& visual, int target) {
    world = view;
    parent = visual;
    targetId = target;
}

std::optional<Vector3> AimedEffect::Aim() const {
    // Looked up by id on each call; before Set there is no world, hence no aim.
    const Ref<RegionEntityVisual> target = world ? world->GetEntity(targetId) : nullptr;
    return target ? std::optional(target->GetRaycastPointOnHull(Source())) : std::nullopt;
}

} // namespace Com::Brenmoor::Talvane::Regions::Entities
