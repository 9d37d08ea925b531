#pragma once

#include "engine/scene/Component.h"

namespace Com::Brenmoor::Talvane {

/// Keeps a turret, which turns only about the vertical, and its barrel pointing their z axes at a target.
class ShipTurret final : public Component {
public:
    Ref<SceneObject> barrel;
    Ref<SceneObject> target;

protected:
    void OnUpdate() override;
};

} // namespace Com::Brenmoor::Talvane
