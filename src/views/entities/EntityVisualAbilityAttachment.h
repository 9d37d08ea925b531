#pragma once

#include "views/entities/OverlayBar.h"
#include "views/entities/OverlayCameraMatcher.h"

namespace Com::Brenmoor::Talvane {
class BaseTextDisplay;
}

namespace Com::Brenmoor::Talvane::Battles {

/// Names the ability that a ship is charging, and counts down to it.
class EntityVisualAbilityAttachment : public OverlayCameraMatcher {
public:
    static bool IsRequired(const BattleEntityData& entity);

    Ref<SceneObject> container;
    OverlayBar timerBar;
    Ref<BaseTextDisplay> nameLabel;
    Ref<BaseTextDisplay> timeLabel;

protected:
    void OnUpdate() override;
};

} // namespace Com::Brenmoor::Talvane::Battles
