#include "app/MainScene.h"

#include "runtime/RuntimeServices.h"

namespace Com::Brenmoor::Talvane {

void MainScene::CreateServices() {
    CreateRuntimeServices();
}

void MainScene::Create() {
    CreateServices();
}

} // namespace Com::Brenmoor::Talvane
