#include "app/MainScene.h"

#include "runtime/RuntimeServices.h"
#include "ui/windows/InterfaceRoot.h"

namespace Com::Brenmoor::Talvane {

void MainScene::CreateServices() {
    CreateRuntimeServices();
}

void MainScene::Create() {
    CreateServices();
    CreateInterfaceRoot();
}

} // namespace Com::Brenmoor::Talvane
