#pragma once

#include "engine/render/Material.h"

namespace Com::Brenmoor {
class AudioListener;
class Camera;
class SceneObject;
} // namespace Com::Brenmoor

namespace Com::Brenmoor::Talvane::Battles {

class CameraTracker;
class GameWorld;
class TacticalCamera;

/// All of the battle screen that lies in space: the world, the camera rig, the grid and the drifting dust.
struct BattleScene {
    /// Builds it under the screen's root.
    static BattleScene Add(SceneObject& root);
    /// For the ring at the edge of the battle area.
    static MaterialPtr AreaEdgeMaterial();

    GameWorld& world;
    TacticalCamera& gameCamera;
    CameraTracker& cameraTracker;
    Camera& camera;
    AudioListener& listener;
};

} // namespace Com::Brenmoor::Talvane::Battles
