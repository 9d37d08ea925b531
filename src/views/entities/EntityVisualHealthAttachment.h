#pragma once

#include "engine/render/SpriteRenderer.h"
#include "views/entities/OverlayBar.h"
#include "views/entities/OverlayCameraMatcher.h"

namespace Com::Brenmoor::Talvane::Battles {

/// The bars over an entity that is hurt or runs its subsystem; over a wreck, what is left of its hull.
class EntityVisualHealthAttachment : public OverlayCameraMatcher {
public:
    Ref<SceneObject> container;
    OverlayBar healthBar;
    OverlayBar shieldBar;
    OverlayBar hullBar;
    Ref<SpriteRenderer> subsystemIcon;

protected:
    void OnUpdate() override;
    void OnLateUpdate() override;

private:
    /// Says whether the icon is shown.
    bool UpdateSubsystemIcon();

    std::optional<SubsystemId> shownSubsystem;
};

} // namespace Com::Brenmoor::Talvane::Battles
