#pragma once

#include "ui/render/shapes/RangeRing.h"
#include "views/entities/EntityVisualAttachment.h"

namespace Com::Brenmoor::Talvane::Battles {

/// One ring for each of an entity's weapon ranges.
class EntityVisualRangeAttachment : public EntityVisualAttachment {
public:
    /// A flat ring on `parent`, and on its layer.
    static Ref<RangeRing> CreateCircle(SceneObject& parent, Color color);
    /// Ranges come from the server, so they are held to what can be drawn.
    static void ResizeCircle(RangeRing& ring, float radius);
    /// Grows the ring from nothing.
    static void AnimateCircle(RangeRing& ring, float duration);

    void Rebuild();

    std::vector<Ref<RangeRing>> ranges;
};

} // namespace Com::Brenmoor::Talvane::Battles
