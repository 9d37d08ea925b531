/*
 * Shows a single red ring of a given radius. The ring is created on the first Rebuild and reused
 * after that, while the growing animation plays again on every call.
 */
#include "views/entities/EntityVisualSingleRangeAttachment.h"

#include "views/entities/EntityVisualRangeAttachment.h"

namespace Com::Brenmoor::Talvane::Battles {

void EntityVisualSingleRangeAttachment::Rebuild(float radius) {
    constexpr Color RangeColor{1, 0, 0, 0.1F};
    constexpr float GrowSeconds = 0.7F;
    if (!targetRange) {
        targetRange = EntityVisualRangeAttachment::CreateCircle(Object(), RangeColor);
    }
    EntityVisualRangeAttachment::ResizeCircle(*targetRange, radius);
    EntityVisualRangeAttachment::AnimateCircle(*targetRange, GrowSeconds);
}

} // namespace Com::Brenmoor::Talvane::Battles
