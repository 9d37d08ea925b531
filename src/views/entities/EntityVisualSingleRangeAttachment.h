#pragma once

#include "ui/render/shapes/RangeRing.h"
#include "views/entities/EntityVisualAttachment.h"

namespace Com::Brenmoor::Talvane::Battles {

/// The red ring that shows the reach of one ability.
class EntityVisualSingleRangeAttachment : public EntityVisualAttachment {
public:
    void Rebuild(float radius);

    Ref<RangeRing> targetRange;
};

} // namespace Com::Brenmoor::Talvane::Battles
