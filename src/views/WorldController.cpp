/*
 * Switches the world between its views by turning their root objects on and off. The static calls
 * go through the one instance to its private setter, which hides every root, adjusts sky, frame
 * rate, textures and header, and wakes the new root last. Battle stream events and a disconnect
 * lead to the same setter, as does an update that finds the station not ready. The instance has to
 * exist before a view is attached, and a view has to be attached before it is given data.
 */
#include "views/WorldController.h"

#include "battle/stream/BattleClient.h"
#include "battle/stream/BattleStateManager.h"
#include "battle/stream/ReplayLoaderWindow.h"
#include "client/ClientManager.h"
#include "client/managers/PlayerStatusManager.h"
#include "client/managers/RegionOverviewManager.h"
#include "client/managers/StationManager.h"
#include "runtime/FPSManager.h"
#include "runtime/StrippingLogger.h"
#include "ui/windows/GameWindowController.h"
#include "views/CameraStack.h"
#include "views/SkyboxManager.h"

namespace Com::Brenmoor::Talvane {
namespace {

const StrippingLogger log = StrippingLogger::Create<WorldController>();

/// The views that are full of moving ships. They also tint the sky themselves.
bool IsBusy(std::optional<WorldView> view) {
    // An empty optional equals neither view, so having no view at all counts as quiet.
    return view == WorldView::Battle || view == WorldView::Region;
}

// A busy view gets the high frame rate with medium textures, any other state the low rate with
// high-quality ones.
void TuneEngineFor(std::optional<WorldView> view) {
    if (IsBusy(view)) {
        FPSManager::SetHighFps();
        FPSManager::SetMediumQualityTextures();
    } else {
        FPSManager::SetLowFps();
        FPSManager::SetHighQualityTextures();
    }
}

Shared<RegionOverview> OverviewOfFleetRegion() {
    return RegionOverviewManager::Get(PlayerStatusManager::SectorID());
}

} // namespace

void WorldController::Attach(WorldView view, SceneObject& root) {
    root.SetActive(false);
    instance->roots[view] = root;
}

void WorldController::ViewHome() {
    instance->Set(WorldView::Home);
}

void WorldController::ViewGalaxyMap(float x, float y) {
    // The switch does nothing if the map is already shown, but the camera is aimed either way.
    instance->Set(WorldView::GalaxyMap);
    instance->RootOf(WorldView::GalaxyMap)->Get<IGalaxyMapView>()->View(x, y, 0, false);
}

void WorldController::ViewRegionMap(const Shared<RegionOverview>& overview) {
    instance->Set(WorldView::RegionMap);
    instance->RootOf(WorldView::RegionMap)->Get<IRegionMapView>()->Set(overview);
}

// With the toggle set, a player looking at the region goes to its map, provided its overview is at
// hand. Otherwise a region on screen stays as it is, and from any other view the fleet's status
// decides between region and home.
void WorldController::ViewFleet(bool toggleToMap) {
    if (toggleToMap && ViewFleetMapToggle()) {
        ViewRegionMap(OverviewOfFleetRegion());
    } else if (!IsViewingRegion()) {
        instance->Set(PlayerStatusManager::CurrentRegionFleetStatus() ? WorldView::Region : WorldView::Home);
    }
}

void WorldController::ViewBattle(const Shared<BattleReplayData>& replay, bool isLive) {
    if (IsViewingBattle()) {
        return;
    }
    // The battle view takes its replay before its root is switched on, so it wakes with its data
    // in place.
    instance->RootOf(WorldView::Battle)->Get<IBattleView>()->ServerEventEnter(replay, isLive);
    instance->Set(WorldView::Battle);
}

// An id other than the player's own battle, or no battle of their own, leads to the replay loader.
// So does an own battle whose host name is still empty, under its own id. Only an own battle with
// a host is joined live.
void WorldController::ViewBattle(const std::optional<std::string>& battleId) {
    const std::optional<BattleFleetStatus> ownBattle = PlayerStatusManager::CurrentBattleFleetStatus();
    if (!ownBattle || (battleId && battleId != ownBattle->battleId)) {
        OpenReplayLoader(battleId);
    } else if (ownBattle->hostname.empty()) {
        OpenReplayLoader(ownBattle->battleId);
    } else {
        JoinLiveBattle(ownBattle->hostname, ownBattle->battleId);
    }
}

void WorldController::JoinLiveBattle(const std::string& hostname, const std::string& battleId) {
    Battles::BattleClient::Instance()->ConnectAndView(hostname, battleId);
}

void WorldController::OpenReplayLoader(const std::optional<std::string>& battleId) {
    GameWindowController::LoadAndOpenWindow<Battles::ReplayLoaderWindow>()->LoadBattle(battleId.value_or(""));
}

bool WorldController::ViewFleetMapToggle() {
    return IsViewingRegion() && OverviewOfFleetRegion();
}

// Null before the controller exists, while no view is chosen, and for a chosen view whose root was
// never attached.
Ref<SceneObject> WorldController::Current() {
    return instance && instance->current ? instance->RootOf(*instance->current) : nullptr;
}

void WorldController::OnEnable() {
    WhileEnabled(ClientManager::HandleDisconnect, &WorldController::CloseAll);
    using Battles::BattleStateManager;
    WhileEnabled(BattleStateManager::OnBattleStart, &WorldController::GameStateManager_OnBattleStart);
    WhileEnabled(BattleStateManager::OnBattleExit, &WorldController::GameStateManager_OnBattleExit);
    WhileEnabled(BattleStateManager::OnBattleComplete, &WorldController::GameStateManager_OnBattleComplete);
}

// Checked on every frame, which costs little because closing returns at once when no view is set.
void WorldController::OnUpdate() {
    if (!StationManager::IsReadyForGameView()) {
        CloseAll();
    }
}

// Goes by the root's own active flag and not by `current`, so in the middle of a switch, with the
// roots already off, no view counts as shown.
bool WorldController::IsViewing(WorldView view) {
    const Ref<SceneObject> root = instance ? instance->RootOf(view) : nullptr;
    return root && root->IsActiveSelf();
}

Ref<SceneObject> WorldController::RootOf(WorldView view) const {
    const auto found = roots.find(view);
    return found == roots.end() ? nullptr : found->second;
}

void WorldController::Set(std::optional<WorldView> target) {
    if (target == current) {
        return;
    }
    // All roots go off before any goes on, so two views are never awake together.
    for (const auto& [view, root] : roots) {
        root->SetActive(false);
    }
    // Busy views are left to their own tint, and closing everything leaves the sky as it was.
    if (target && !IsBusy(target)) {
        SkyboxManager::SetDefault();
    }
    TuneEngineFor(target);

    // Settled before the view wakes, since its enable hooks may switch again.
    current = target;
    if (infoHeader) {
        infoHeader->SetActive(target == WorldView::Home || target == WorldView::GalaxyMap);
    }
    // Waking the root comes last, so that a switch made by its enable hooks is not undone by a
    // later step here.
    if (const Ref<SceneObject> root = Current()) {
        root->SetActive(true);
    }
}

void WorldController::GameStateManager_OnBattleStart(const Shared<BattleReplayData>& replay) {
    log.InfoAlways("GameStateManager_OnBattleStart");
    // The stream no longer feeds the battle on screen, which would freeze.
    if (IsViewingBattle()) {
        RootOf(WorldView::Battle)->Get<IBattleView>()->ServerEventExit();
        // Closing also clears `current`. Without it `ViewBattle` would return early, as a battle
        // is still shown, and the new replay would be dropped.
        CloseAll();
    }
    ViewBattle(replay, true);
}

void WorldController::GameStateManager_OnBattleExit() {
    log.InfoAlways("GameStateManager_OnBattleExit");
    RootOf(WorldView::Battle)->Get<IBattleView>()->ServerEventExit();
    // The battle is still on screen here, so this leads to the region if the fleet has a status
    // there, and home if not.
    ViewFleet(false);
}

// Only hands over the result: the battle stays on screen until the exit event or another switch.
void WorldController::GameStateManager_OnBattleComplete(const BattleResult& result) {
    log.InfoAlways("GameStateManager_OnBattleComplete");
    RootOf(WorldView::Battle)->Get<IBattleView>()->ServerEventResult(result);
}

// Adding the controller sets its instance, so this has to run before the first `Attach` or view
// call.
void CreateWorld() {
    SceneObject& world = SceneObject::Create("World");
    world.Add<SkyboxManager>();
    world.Add<WorldController>();
    CameraStack::AddSkyCamera(SceneObject::Create("SkyCamera", &world));
}

} // namespace Com::Brenmoor::Talvane
