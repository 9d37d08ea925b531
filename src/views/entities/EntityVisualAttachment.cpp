/*
 * Gives attachments their entity through Visual, which must be set before the first call.
 */
#include "views/entities/EntityVisualAttachment.h"

#include "views/entities/EntityVisual.h"

namespace Com::Brenmoor::Talvane::Battles {

const BattleEntityData& EntityVisualAttachment::Entity() const {
    return *Visual->Entity;
}

} // namespace Com::Brenmoor::Talvane::Battles
