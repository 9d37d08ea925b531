#pragma once

#include "engine/scene/Component.h"
#include "world/battle/BattleEntityData.h"

namespace Com::Brenmoor::Talvane::Battles {

class EntityVisual;

/// Something that an entity's visual hangs on itself while it is needed. Its resource bears the name of its class.
class EntityVisualAttachment : public Component {
public:
    const BattleEntityData& Entity() const;

    Ref<EntityVisual> Visual;
};

/// Registers the resource of every attachment.
void RegisterEntityAttachments();

} // namespace Com::Brenmoor::Talvane::Battles
