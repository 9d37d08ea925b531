#include "app/MainScene.h"

#include "client/ClientManager.h"
#include "client/StaticClients.h"
#include "client/managers/BountyManager.h"
#include "client/managers/StateManagers.h"
#include "client/purchases/IAPManager.h"
#include "client/purchases/PurchaseInfoManager.h"
#include "client/purchases/PurchaseStateManager.h"
#include "client/web/ApiClient.h"
#include "model/GlobalConsts.h"
#include "runtime/PlatformBuildSettings.h"
#include "runtime/RuntimeServices.h"
#include "runtime/ServicesHelper.h"
#include "runtime/analytics/Tracking.h"
#include "runtime/analytics/TrackingManager.h"
#include "startup/home/HomeScreen.h"
#include "ui/render/RenderTemplates.h"
#include "ui/windows/InterfaceRoot.h"
#include "views/WorldController.h"

namespace Com::Brenmoor::Talvane {
namespace {

void CreateSession() {
    SceneObject& session = SceneObject::Create("Session");
    GameClient& stationClient = session.Add<GameClient>();
    session.Add<ClientManager>();
    session.Add<StaticClients>(stationClient);
    session.Add<BountyManager>();
}

/// Analytics, the store and the account service.
void StartOutsideServices() {
    SceneObject& services = SceneObject::Create("Outside services");
    services.Add<TrackingManager>();
    services.Add<PurchaseInfoManager>();
    services.Add<PurchaseStateManager>();

    ServicesHelper::Init();
    Tracking::Init();
    IAPManager::Init(GlobalConsts::AllPurchaseIds());
    ApiClient::Init(PlatformBuildSettings::ApiClientKey());
}

} // namespace

void MainScene::CreateServices() {
    CreateRuntimeServices();
    CreateSession();
    CreateStateManagers();
    StartOutsideServices();
}

void MainScene::Create() {
    RegisterRenderTemplates();
    CreateServices();
    CreateInterfaceRoot();
    CreateWorld();
    Startup::CreateHomeScreen();
}

} // namespace Com::Brenmoor::Talvane
