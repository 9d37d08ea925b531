#include "app/MainScene.h"

#include "client/ClientManager.h"
#include "client/StaticClients.h"
#include "client/managers/BountyManager.h"
#include "client/managers/StateManagers.h"
#include "runtime/RuntimeServices.h"
#include "ui/render/RenderTemplates.h"
#include "ui/windows/InterfaceRoot.h"

namespace Com::Brenmoor::Talvane {
namespace {

void CreateSession() {
    SceneObject& session = SceneObject::Create("Session");
    GameClient& stationClient = session.Add<GameClient>();
    session.Add<ClientManager>();
    session.Add<StaticClients>(stationClient);
    session.Add<BountyManager>();
}

} // namespace

void MainScene::CreateServices() {
    CreateRuntimeServices();
    CreateSession();
    CreateStateManagers();
}

void MainScene::Create() {
    RegisterRenderTemplates();
    CreateServices();
    CreateInterfaceRoot();
}

} // namespace Com::Brenmoor::Talvane
