#include "startup/signin/IntroScene.h"

#include "engine/scene/Time.h"
#include "views/CameraStack.h"

namespace Com::Brenmoor::Talvane::Startup {

void IntroBackgroundShips::OnCreate() {
    for (const std::unique_ptr<SceneObject>& child : Object().Children()) {
        ships.emplace_back(child.get());
    }
}

void IntroBackgroundShips::OnUpdate() {
    for (const Ref<SceneObject>& ship : ships) {
        ship->LookAlong(ship->Position() - facingCamera->Object().Position());
        ship->SetPosition(MoveTowards(ship->Position(), movementTarget->Position(), speed * Time::UnscaledDelta()));
    }
}

void BuildIntroScene(SceneObject& root) {
    root.SetLayer(Layer::World);
    CameraStack::AddWorldCamera(SceneObject::Create("Camera", &root));
}

} // namespace Com::Brenmoor::Talvane::Startup
