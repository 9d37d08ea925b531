/*
 * Assembles the home screen: registers the fleet item's template, creates the station, and builds
 * the menu and the info header under one inactive root.
 */
#include "startup/home/HomeScreen.h"

#include "startup/home/HomeTemplates.h"
#include "startup/home/TinyFleetItem.h"
#include "ui/kit/Layout.h"
#include "ui/windows/GameWindowController.h"
#include "views/WorldController.h"
#include "views/station/HomeStationView.h"

namespace Com::Brenmoor::Talvane::Startup {
namespace {

void BuildGameView(SceneObject& root) {
    // Switched off before its children are made; the caller decides when to show it.
    root.SetActive(false);
    root.SetLayer(Layer::UI);

    SceneObject& menu = SceneObject::Create("Menu", &root);
    Kit::Instantiate(MenuScreen(), &menu);
    // Both controllers must exist by now, as their instances are written to here.
    GameWindowController::instance->menu = menu;
    WorldController::instance->infoHeader = Kit::Instantiate(InfoHeaderScreen().Hidden(), &root);
}

} // namespace

SceneObject& CreateHomeScreen() {
    Kit::Register("TinyFleetItem", TinyFleetItemTemplate);
    CreateHomeStation();
    return SceneObject::Build("GameView", BuildGameView);
}

} // namespace Com::Brenmoor::Talvane::Startup
