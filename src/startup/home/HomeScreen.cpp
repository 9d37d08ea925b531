#include "startup/home/HomeScreen.h"

#include "ui/windows/GameWindowController.h"
#include "views/station/HomeStationView.h"

namespace Com::Brenmoor::Talvane::Startup {

SceneObject& CreateHomeScreen() {
    CreateHomeStation();
    return SceneObject::Build("GameView", [](SceneObject& root) {
        root.SetActive(false);
        root.SetLayer(Layer::UI);
        GameWindowController::instance->menu = SceneObject::Create("Menu", &root);
    });
}

} // namespace Com::Brenmoor::Talvane::Startup
