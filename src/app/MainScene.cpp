/*
 * Puts the client together as scene objects with components, in a fixed order. Create registers
 * templates and windows, then has CreateServices make the parts that run unseen, and then builds
 * the interface, the views and the sign-in window over them. CreateServices also works alone, for
 * a client that shows nothing. Later steps reach what earlier ones made through returned
 * references and through shared access points such as GameWindowController::instance, so moving a
 * step can leave another without what it needs.
 */
#include "app/MainScene.h"

#include "battle/effects/BattleEffects.h"
#include "battle/screen/GameWindow.h"
#include "battle/stream/BattleClient.h"
#include "battle/stream/ReplayLoaderWindow.h"
#include "client/ClientManager.h"
#include "client/StaticClients.h"
#include "client/managers/BountyManager.h"
#include "client/managers/StateManagers.h"
#include "client/purchases/PurchaseInfoManager.h"
#include "client/purchases/PurchaseStateManager.h"
#include "runtime/RuntimeServices.h"
#include "runtime/analytics/TrackingManager.h"
#include "startup/GooglePlayManager.h"
#include "startup/Init.h"
#include "startup/home/HomeScreen.h"
#include "startup/settings/SettingsTemplates.h"
#include "startup/signin/AuthWindow.h"
#include "ui/render/RenderTemplates.h"
#include "ui/windows/GameWindowController.h"
#include "ui/windows/InterfaceRoot.h"
#include "views/WorldController.h"
#include "views/dispatch/DispatchTemplates.h"
#include "views/entities/CameraRenderToggle.h"
#include "views/entities/EntityVisual.h"
#include "views/entities/EntityVisualAttachment.h"
#include "views/maps/galaxy/GalaxyTemplates.h"
#include "views/maps/overview/OverviewTemplates.h"
#include "views/models/ModelObjects.h"
#include "views/region/RegionClient.h"
#include "views/region/RegionView.h"
#include "windows/economy/drones/DroneTemplates.h"
#include "windows/economy/fleets/FleetTemplates.h"
#include "windows/economy/inventory/InventoryTemplates.h"
#include "windows/economy/items/ItemTemplates.h"
#include "windows/economy/market/MarketTemplates.h"
#include "windows/economy/modules/ModuleTemplates.h"
#include "windows/economy/outposts/OutpostTemplates.h"
#include "windows/economy/purchases/PurchaseTemplates.h"
#include "windows/economy/research/ResearchTemplates.h"
#include "windows/economy/ships/ShipTemplates.h"
#include "windows/economy/shipyard/ShipyardTemplates.h"
#include "windows/economy/store/StoreTemplates.h"
#include "windows/economy/workshop/WorkshopTemplates.h"
#include "windows/social/chat/ChatTemplates.h"
#include "windows/social/corporations/CorporationTemplates.h"
#include "windows/social/events/EventTemplates.h"
#include "windows/social/guide/GuideTemplates.h"
#include "windows/social/mail/MailTemplates.h"
#include "windows/social/missions/MissionTemplates.h"
#include "windows/social/news/NewsTemplates.h"
#include "windows/social/pvp/PvPTemplates.h"
#include "windows/social/scores/ScoresTemplates.h"
#include "windows/social/users/UsersTemplates.h"

namespace Com::Brenmoor::Talvane {
namespace {

// The session holds two game clients: one on its own object for the station, and one on a child
// object for battles, so that the two kinds of traffic do not share a client.
void CreateSession() {
    SceneObject& session = SceneObject::Create("Session");
    GameClient& stationClient = session.Add<GameClient>();
    session.Add<ClientManager>();
    SceneObject& battleLink = SceneObject::Create("Battle connection", &session);
    // Added before the BattleClient that joins it on the same object, so it is already there when
    // that one is made.
    battleLink.Add<GameClient>();
    // C++ does not fix the order in which these arguments are evaluated, so making the region
    // client and making the battle client must not depend on each other.
    session.Add<StaticClients>(stationClient, Regions::RegionClient::Create(), battleLink.Add<Battles::BattleClient>());
    session.Add<BountyManager>();
}

/// Analytics, the store and the platform's game services.
void CreateOutsideServices() {
    // These sit on an object of their own, apart from the session and its connections.
    SceneObject& services = SceneObject::Create("Outside services");
    services.Add<TrackingManager>();
    services.Add<PurchaseInfoManager>();
    services.Add<PurchaseStateManager>();
    services.Add<GooglePlayManager>();
}

} // namespace

void MainScene::CreateServices() {
    CreateRuntimeServices();
    CreateSession();
    CreateStateManagers();
    CreateOutsideServices();
    // Init comes last, so that the services, the session and the state managers are in place when
    // it is added.
    SceneObject::Create("Init").Add<Startup::Init>();
}

void MainScene::Create() {
    // The registrations from here to the user windows come before the services and the views, so
    // that whatever those show or open can count on finding its template. A new kind of window
    // belongs in this list.
    RegisterRenderTemplates();
    Battles::RegisterBattleEffects();
    Battles::RegisterEntityAttachments();
    Models::RegisterShipModels();
    Battles::RegisterEntityVisuals();
    Battles::RegisterReplayLoader();
    Windows::RegisterModuleWindows();
    Windows::RegisterShipWindows();
    Windows::RegisterOutpostWindows();
    Windows::Shipyard::RegisterShipyardWindows();
    Windows::Fleets::RegisterFleetWindows();
    Windows::RegisterMarketWindows();
    Windows::Store::RegisterStoreWindows();
    Windows::Purchases::RegisterPurchaseWindows();
    Windows::Items::RegisterInventoryWindows();
    Windows::Items::RegisterItemWindows();
    Windows::Researchs::RegisterResearchWindows();
    Windows::Workshop::RegisterWorkshopWindows();
    Windows::Drones::RegisterDroneWindows();
    Windows::RegisterCorporationWindows();
    Windows::RegisterScoresWindows();
    Windows::RegisterNewsWindows();
    Windows::RegisterGuideWindows();
    Windows::Missions::RegisterMissionWindows();
    Windows::Events::RegisterEventWindows();
    Windows::PvP::RegisterPvPWindows();
    Windows::Mail::RegisterMailWindows();
    Windows::Users::RegisterUserWindows();
    // The services come before all that is seen, so the interface and the views can use the
    // clients and managers from their start.
    CreateServices();
    CreateInterfaceRoot();
    // The toggle is a component of the main camera itself, so that camera has to exist by now.
    Camera::Main()->Add<Battles::CameraRenderToggle>(Battles::CameraRenderToggle::RenderLayerType::BattleOverlayUI);
    CreateWorld();
    Regions::CreateRegionView();
    Battles::CreateBattleScreen();
    // Registered apart from the other windows, once the services, the interface root and the
    // battle screen exist.
    Startup::RegisterSettingsWindows();
    Maps::CreateGalaxyMap();
    Maps::CreateRegionMap();
    Maps::CreateFleetDispatch();
    // The home screen's object is kept, because the windows are hung under it and the sign-in
    // window is given it.
    SceneObject& gameWindow = Startup::CreateHomeScreen();
    // The windows come and go with the session.
    GameWindowController::instance->Object().SetParent(&gameWindow);
    // Chat is built into the controller's menu, so both the controller and its menu must be set by
    // now.
    Windows::Chat::CreateChat(*GameWindowController::instance->menu);
    // Sign-in is made last, when the game window it receives already has its windows and chat.
    Startup::CreateAuthWindow(gameWindow);
}

} // namespace Com::Brenmoor::Talvane
