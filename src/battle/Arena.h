#pragma once

#include "engine/scene/Component.h"

namespace Com::Brenmoor::Talvane::Battles {

class CameraAreaRestriction;
class GameWorld;

/// The place that a battle is fought in, fitted to its size whenever the screen is shown: the grid under the ships, the
/// glow along the edge, the dust that gives depth to a moving view, and how far the camera may stray.
class Arena final : public Component {
public:
    Ref<GameWorld> world;
    Ref<CameraAreaRestriction> areaRestriction;
    Ref<SceneObject> grid;

protected:
    void OnAttached() override;
    void OnEnable() override;

private:
    Ref<SceneObject> edgeGlow;
    Ref<SceneObject> dust;
};

} // namespace Com::Brenmoor::Talvane::Battles
