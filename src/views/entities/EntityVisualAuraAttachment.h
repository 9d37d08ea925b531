#pragma once

#include "ui/render/shapes/RangeRing.h"
#include "views/entities/EntityVisualAttachment.h"

namespace Com::Brenmoor::Talvane::Battles {

/// The reach of an aura: green if it helps, red if it harms.
class EntityVisualAuraAttachment : public EntityVisualAttachment {
public:
    static bool IsRequired(const BattleEntityData& entity) { return entity.HasAuraComponent(); }

    void Rebuild();

    Ref<RangeRing> rangeRing;
};

} // namespace Com::Brenmoor::Talvane::Battles
