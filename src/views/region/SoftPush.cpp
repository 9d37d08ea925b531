#include "views/region/SoftPush.h"

namespace Com::Brenmoor::Talvane::Regions {
namespace {

constexpr float SoftOffsetDistance = 10;
/// The shares of a push that go to the first and to the second of a pair.
constexpr float SoftOffsetForce = 0.2F;
constexpr float SoftOffsetStaticForce = 1;
constexpr float LeastSeparation = 0.5F;

/// A place that is not a number would break the sort.
float XOf(const Ref<RegionEntityVisual>& visual) {
    const float x = visual->Object().LocalPosition().x;
    return std::isnan(x) ? 0 : x;
}

void PushApart(RegionEntityVisual& first, RegionEntityVisual& second) {
    const Vector2 gap =
        (first.InterpolatedPosition() + first.SoftOffset) - (second.InterpolatedPosition() + second.SoftOffset);
    const float separation = std::max(glm::length(gap), LeastSeparation);
    if (separation < SoftOffsetDistance) {
        const Vector2 push = gap * ((SoftOffsetDistance - separation) / separation);
        first.SoftOffset += push * SoftOffsetForce;
        if (!second.Entity->IsStatic()) {
            second.SoftOffset -= push * SoftOffsetStaticForce;
        }
    }
}

} // namespace

void SoftPush(std::vector<Ref<RegionEntityVisual>>& visuals) {
    std::ranges::sort(visuals, {}, XOf);
    for (auto first = visuals.begin(); first != visuals.end(); ++first) {
        if ((*first)->Entity->IsStatic()) {
            continue;
        }
        const float reach = XOf(*first) + SoftOffsetDistance;
        for (auto second = first + 1; second != visuals.end() && XOf(*second) <= reach; ++second) {
            PushApart(**first, **second);
        }
    }
}

} // namespace Com::Brenmoor::Talvane::Regions
