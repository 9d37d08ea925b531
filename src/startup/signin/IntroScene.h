#pragma once

#include "engine/render/Camera.h"

namespace Com::Brenmoor::Talvane::Startup {

/// Runs the battle clock from zero, so that what is made for battles also plays where there is none.
class IntroController final : public Component {
protected:
    void OnStart() override;
    void OnUpdate() override;
};

/// Lets the children of its object drift towards a point, in real time and with their backs to a camera.
class IntroBackgroundShips final : public Component {
public:
    Ref<SceneObject> movementTarget;
    Ref<Camera> facingCamera;
    /// Units a second.
    float speed = 0.1F;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    std::vector<Ref<SceneObject>> ships;
};

/// Fills an object with the scenery behind the sign-in screen: a fleet under way, and the camera that watches it.
void BuildIntroScene(SceneObject& root);

} // namespace Com::Brenmoor::Talvane::Startup
