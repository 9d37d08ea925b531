#pragma once

#include "views/entities/OverlayBar.h"
#include "views/entities/OverlayCameraMatcher.h"

namespace Com::Brenmoor {
class UiRect;
}

namespace Com::Brenmoor::Talvane {
class BaseTextDisplay;
}

namespace Com::Brenmoor::Talvane::Battles {

/// Names the ability that a ship is charging, and counts down to it. Where the captions of neighbours would cover
/// each other, the later one steps down.
class EntityVisualAbilityAttachment : public OverlayCameraMatcher {
public:
    static bool IsRequired(const BattleEntityData& entity);

    Ref<SceneObject> container;
    OverlayBar timerBar;
    /// Holds both labels. Its parent marks its usual place.
    Ref<UiRect> caption;
    Ref<BaseTextDisplay> nameLabel;
    Ref<BaseTextDisplay> timeLabel;

protected:
    void OnEnable() override { shown.emplace_back(this); }
    void OnDisable() override { std::erase(shown, this); }
    void OnUpdate() override;
    void OnRender() override;

private:
    /// Oldest first.
    static inline std::vector<Ref<EntityVisualAbilityAttachment>> shown;

    Rect CaptionBox() const;
    bool CoversOlderCaption() const;
};

} // namespace Com::Brenmoor::Talvane::Battles
