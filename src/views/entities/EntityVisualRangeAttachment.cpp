/*
 * Draws one ring for each range of an entity, and offers the steps of making, sizing and growing a
 * ring to the other ring attachments. Rebuild applies them in that order, since a new ring starts
 * with a radius of 1 as a mere placeholder.
 */
#include "views/entities/EntityVisualRangeAttachment.h"

#include "ui/render/DGenericTween.h"

namespace Com::Brenmoor::Talvane::Battles {

namespace {

constexpr Color RangeColor{1, 1, 1, 0.04F};
constexpr float GrowSeconds = 0.1F;
constexpr float LargestRadius = 10000;

} // namespace

Ref<RangeRing> EntityVisualRangeAttachment::CreateCircle(SceneObject& parent, Color color) {
    const Ref<RangeRing> ring = RangeRing::Create(color, 1);
    ring->SetLayer(parent.Layer());
    ring->Object().SetParent(&parent);
    ring->Object().SetEulerAngles({0, 0, 0});
    ring->Object().SetActive(true);
    return ring;
}

void EntityVisualRangeAttachment::ResizeCircle(RangeRing& ring, float radius) {
    // A radius of 12000 is cut to 10000. Negative values and NaN fail the comparison and give 0.
    ring.radius = radius > 0 ? std::min(radius, LargestRadius) : 0;
    ring.Resize();
}

void EntityVisualRangeAttachment::AnimateCircle(RangeRing& ring, float duration) {
    SceneObject& object = ring.Object();
    // A ring may still be growing from the last call, and two tweens would both write its scale.
    DGenericTween::DestroyAll(object);
    DGenericTween::Create(
        object, [&object](float progress) { object.SetLocalScale(Vector3(progress)); }, duration,
        DGenericTween::Easing::EASEOUTSINE);
}

void EntityVisualRangeAttachment::Rebuild() {
    const std::vector<float>& radii = Entity().RangesComponent.value().Ranges;
    // With an unchanged count the rings are reused and only resized; otherwise all are replaced,
    // so that index i of both lists matches below.
    if (ranges.size() != radii.size()) {
        for (const Ref<RangeRing>& ring : ranges) {
            ring->Object().Destroy();
        }
        ranges.resize(radii.size());
        std::ranges::generate(ranges, [this] { return CreateCircle(Object(), RangeColor); });
    }
    for (std::size_t index = 0; index < radii.size(); ++index) {
        ResizeCircle(*ranges[index], radii[index]);
        AnimateCircle(*ranges[index], GrowSeconds);
    }
}

} // namespace Com::Brenmoor::Talvane::Battles
