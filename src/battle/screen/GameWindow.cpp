/*
 * Runs the battle screen from entry to exit. `ServerEventEnter` loads the world and then derives
 * camera, colours, edge, selection and the offer of aid from it, so loading has to come first.
 * While the screen is enabled, events of the world, the lists and the buttons change that state,
 * and `OnUpdate` brings the display in line with it in each frame. Selection and mode changes go
 * through `SetSelectedShip`, `SetTargetShip` and `ChangeToGeneralMode`, which also need a loaded
 * world to ask whose battle it is.
 */
#include "battle/screen/GameWindow.h"

#include "battle/BattleScene.h"
#include "battle/GameWorld.h"
#include "battle/cameras/TacticalCamera.h"
#include "battle/hud/BattleInfoHeader.h"
#include "battle/hud/BattleShipList.h"
#include "battle/hud/ShipHud.h"
#include "battle/orders/IBattleInteraction.h"
#include "battle/stream/BattleClient.h"
#include "client/StaticClients.h"
#include "engine/audio/AudioListener.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "platform/Preferences.h"
#include "runtime/VideoRecording.h"
#include "runtime/sound/SoundManager.h"
#include "tutorials/TutorialBehaviour.h"
#include "ui/input/InputElement.h"
#include "ui/render/Picture.h"
#include "ui/render/shapes/RingMesh.h"
#include "views/SkyboxManager.h"
#include "views/WorldController.h"
#include "views/entities/CameraRenderToggle.h"
#include "views/entities/EntityVisual.h"

namespace Com::Brenmoor::Talvane::Battles {
namespace {

using CameraMode = CameraTracker::CameraMode;
using Coloration = EntityVisual::Coloration;

constexpr std::string_view HasToggledAutoCamKey = "Battle_HasToggledAutoCam";
// The first battle of a run opens at this zoom, with `FirstZoomTarget` as the zoom to reach.
constexpr float FirstZoom = 0.22F;
constexpr float FirstZoomTarget = 0.44F;
constexpr float AidNoticeSeconds = 2;
constexpr float LargestArea = 100'000;
constexpr Color IconOff{0.5F, 0.5F, 0.5F, 1};
constexpr Color EdgeColor{1, 0, 0, 1};

// Both settings are global and outlive the screen. `OnUpdate` sets the time scale to that of the
// replay, so without this reset on disabling, the rest of the game would go on at replay speed.
void RestoreTimeAndOverlays() {
    Time::SetScale(1);
    CameraRenderToggle::SetBattleOverlays(true);
}

// A neutral side gets false, whatever the two flags say.
bool HasSideCalledForAid(const BattleInitData& start, BattleSide side) {
    return (side == BattleSide::Attacker && start.attackerCalledForAid) ||
           (side == BattleSide::Defender && start.defenderCalledForAid);
}

// Equality is tested first, so neutral ships are allies to a neutral viewer. To an attacker,
// attackers are `Ally`, neutrals `Neutral` and defenders `Enemy`.
Coloration ColorationOf(BattleSide side, BattleSide viewer) {
    if (side == viewer) {
        return Coloration::Ally;
    }
    return side == BattleSide::Neutral ? Coloration::Neutral : Coloration::Enemy;
}

} // namespace

void GameWindow::ServerEventEnter(const Shared<BattleReplayData>& data, bool isLive) {
    const BattleInitData& start = data->initData;
    // Cleared before the world loads, so that ships which are listed during loading are not wiped
    // again.
    ClearShipLists();
    infoHeader->Set(start, isLive);
    world->Load(data, isLive);
    SkyboxManager::Set(start.sectorType, 1);
    // Both start hidden; `OnUpdate` decides about them again in each frame.
    battleReplayUI->SetActive(false);
    spectatorUI->SetActive(false);
    OfferCallForAid(start);

    RealignCamera();
    AssignShipColors();
    UpdateBattleEdge(start.areaSize);
    // The old selection has to go before `TrackCameraFromSelf` picks a ship of the new battle, or
    // that pick would be undone.
    SetSelectedShip(nullptr);
    SetTargetShip(nullptr);
    Tutorial().Begin(false);
    TrackCameraFromSelf();
}

// The selection is dropped while the world is still loaded: deselecting switches off the markers
// on the ship's visual, and the change of mode goes through the world's visuals.
void GameWindow::ServerEventExit() {
    SetSelectedShip(nullptr);
    SetTargetShip(nullptr);
    world->Unload();
    ClearShipLists();
}

void GameWindow::ServerEventResult(const BattleResult& result) {
    world->Result(result);
    VideoRecording::SetMetadata("score", std::to_string(result.score));
    VideoRecording::SetMetadata("state", result.WasVictory() ? "Victory" : "Defeat");
}

TutorialBehaviour& GameWindow::Tutorial() const {
    return *Get<TutorialBehaviour>();
}

bool GameWindow::IsLiveBattle() const {
    return world->IsLive();
}

// Serves both the event, which reports that recording has become possible, and `OnEnable`, which
// asks for itself in case that event came earlier.
void GameWindow::RecordIfReady(bool isReady) {
    if (isReady) {
        VideoRecording::StartRecording(*recordingCamera, *recordingListener);
    }
}

void GameWindow::OnEnable() {
    WhileEnabled(VideoRecording::ReadyForRecording, &GameWindow::RecordIfReady);
    ListenToCamera();
    WhileEnabled(leftShipList->OnClickItem, &GameWindow::ShipList_OnClickItem);
    WhileEnabled(rightShipList->OnClickItem, &GameWindow::ShipList_OnClickItem);
    WhileEnabled(world->OnCreateEntity, &GameWindow::World_OnCreateEntity);
    WhileEnabled(world->OnDestroyEntity, &GameWindow::World_OnDestroyEntity);
    WhileEnabled(cameraToggleButton->OnClick, &GameWindow::CameraToggleButton_OnClick);
    WhileEnabled(exitButton->OnClick, &GameWindow::ExitButton_OnClick);
    WhileEnabled(callForAidButton->OnClick, &GameWindow::CallForAidButton_OnClick);

    // `currentInteraction` starts as null, and `OnUpdate` and the camera handlers use it without a
    // check, so a mode has to be chosen before the first frame or touch.
    ChangeToGeneralMode();
    RecordIfReady(VideoRecording::IsVideoSupported());
    // Catches up on ships that were created while nobody listened to `OnCreateEntity`. Passing
    // false keeps the arrival voices silent for them.
    for (const auto& [id, visual] : world->EntityVisuals()) {
        AddToShipList(*visual, false);
    }
    RestoreTimeAndOverlays();
}

void GameWindow::OnDisable() {
    if (VideoRecording::IsRecording()) {
        VideoRecording::StopRecording();
        VideoRecording::ShareRecording();
    }
    Tutorial().End();
    RestoreTimeAndOverlays();
}

void GameWindow::OnUpdate() {
    cameraToggleIcon->SetColor(cameraTracker->mode == CameraMode::TrackAndContain ? Color::White() : IconOff);
    awaitingStartContainer->SetActive(!world->replayController->IsLoaded());
    // Read again in each frame, so a change of replay speed takes effect at once.
    Time::SetScale(static_cast<float>(world->replayController->ReplayTimeScale()));

    // Comes before the interaction's refresh, so that the interaction does not work with a ship
    // that has left the battle.
    EnsureSelectionsValid();
    UpdateTacticalCircles();
    currentInteraction->Refresh();

    battleReplayUI->SetActive(!IsLiveBattle());
    spectatorUI->SetActive(!world->HasMyFleet());
    // Unscaled time makes the notice last two real seconds at any replay speed. Afterwards the
    // timer just goes on falling below zero, which keeps the notice hidden.
    calledForAidTimer -= Time::UnscaledDelta();
    callForAidSuccess->SetActive(calledForAidTimer > 0);
}

void GameWindow::ClearShipLists() {
    leftShipList->Clear();
    rightShipList->Clear();
}

// Lists ships by owner, attackers on the left and every other side on the right, neutrals
// included. Summons and entities that are no ships are left out.
void GameWindow::AddToShipList(EntityVisual& ship, bool wasWarpIn) {
    const BattleEntityData& entity = *ship.Entity;
    if (!entity.HasShipComponent() || entity.IsSummon()) {
        return;
    }
    BattleShipList& list = entity.Side() == BattleSide::Attacker ? *leftShipList : *rightShipList;
    Ref<BattlePlayerGroup> group = list.Find(entity.Owner());
    if (!group) {
        group = list.CreateAndAdd(entity.Owner());
        // Only the first ship of an owner gets here, so a fleet of five that warps in is announced
        // by one voice, not five. A mere spectator hears none, having no side to which support or
        // hostile could refer.
        if (wasWarpIn && world->HasMyFleet()) {
            if (entity.Side() == world->MySide()) {
                SoundManager::PlayVoice_Battle_SupportInbound();
            } else {
                SoundManager::PlayVoice_Battle_HostileInbound();
            }
        }
    }
    group->Add(ship);
}

// Own ships are recognised before sides are compared, so they become `Self` rather than `Ally`.
void GameWindow::AssignShipColors() {
    // Somebody who only watches sees the battle as the attackers do.
    const BattleSide viewer = world->HasMyFleet() ? world->MySide() : BattleSide::Attacker;
    for (const auto& [id, visual] : world->EntityVisuals()) {
        visual->SetColoration(IsMine(visual) ? Coloration::Self : ColorationOf(visual->Entity->Side(), viewer));
    }
}

// Gathers the ships to keep in view afresh. Destroyed ones are left out, while summons count as
// well; the list may be empty.
void GameWindow::RealignCamera() {
    std::vector<Ref<SceneObject>> ships;
    for (const auto& [id, visual] : world->EntityVisuals()) {
        if (visual->Entity->HasShipComponent() && !visual->Entity->IsDestroyed()) {
            ships.emplace_back(visual->Object());
        }
    }
    cameraTracker->Contain(std::move(ships));
}

// Selects the first own ship that is no summon and looks no further, even if `SelectShip` refuses
// that one. Without an own ship nothing is selected.
void GameWindow::TrackCameraFromSelf() {
    for (const auto& [id, visual] : world->EntityVisuals()) {
        if (IsMine(visual) && !visual->Entity->IsSummon()) {
            SelectShip(visual);
            break;
        }
    }
    // The flag is static, so the opening zoom is applied once per run of the program; later
    // battles keep the zoom that the player had.
    if (std::exchange(isFirstRun, false)) {
        gameCamera->isOrtho = false;
        gameCamera->zoom = FirstZoom;
        gameCamera->zoomTarget = FirstZoomTarget;
    }
    // The value 1 means that the player has used the toggle at some time, not which mode it was
    // left in. Such a player starts in free movement, at the selected ship or else at the origin.
    if (Preferences::GetInt(HasToggledAutoCamKey) == 1) {
        cameraTracker->mode = CameraMode::FreeMove;
        cameraTracker->LerpTo(selectedShip ? selectedShip->Object().Position() : Vector3(0));
    } else {
        cameraTracker->mode = CameraMode::TrackAndContain;
    }
}

// The ring is made at the first call and reused for later battles. A radius of zero or less gives
// 0, and 250,000 is cut to 100,000.
void GameWindow::UpdateBattleEdge(float radius) {
    if (!areaEdgeBarrier) {
        areaEdgeBarrier = RingMesh::Create(0, BattleScene::AreaEdgeMaterial(), EdgeColor);
        areaEdgeBarrier->Object().SetLayer(Layer::World);
        areaEdgeBarrier->Object().SetParent(&Object());
    }
    areaEdgeBarrier->radius = radius > 0 ? std::min(radius, LargestArea) : 0;
    areaEdgeBarrier->Resize();
}

void GameWindow::UpdateTacticalCircles() {
    for (const auto& [id, visual] : world->EntityVisuals()) {
        // The circle takes half of the touch radius, or a quarter for a summon: at the smallest
        // touch radius of 6.7 that is 3.35 or 1.675.
        const float share = visual->Entity->IsSummon() ? 0.25F : 0.5F;
        visual->UpdateTacticalCircle(gameCamera->isOrtho, SectionRadius(*visual) * share);
    }
}

// Needs the loaded world, as it asks for the player's side. Battles that have already called are
// remembered in a static set, so returning to one does not offer the button again.
void GameWindow::OfferCallForAid(const BattleInitData& start) {
    if (HasSideCalledForAid(start, world->MySide())) {
        BattlesCalledForAid.insert(start._id);
    }
    const bool isOpenToOthers =
        start.battleType != BattleType::Building && start.battleType != BattleType::PvPChallenge;
    const bool isInRegion = StaticClients::Region && StaticClients::Region->IsConnected();
    callForAidButton->Object().SetActive(world->IsLiveAndMyBattle() && isOpenToOthers && isInRegion &&
                                         !BattlesCalledForAid.contains(start._id));
    // Ends a notice that may still be running from the battle before.
    callForAidSuccess->SetActive(false);
    calledForAidTimer = 0;
}

void GameWindow::World_OnCreateEntity(EntityVisual& visual, bool wasWarpIn) {
    AddToShipList(visual, wasWarpIn);
    RealignCamera();
    AssignShipColors();
}

void GameWindow::World_OnDestroyEntity(EntityVisual&) {
    RealignCamera();
    AssignShipColors();
    EnsureSelectionsValid();
}

// The entity may have no visual any more; `SelectShip` ignores null. A double tap also makes the
// camera follow the ship, even when the ship cannot be selected.
void GameWindow::ShipList_OnClickItem(BattleShipListItem& item, bool wasDoubleTap) {
    const Ref<EntityVisual> ship = world->GetEntityVisual(item.EntityId());
    SelectShip(ship);
    if (ship && wasDoubleTap) {
        cameraTracker->Contain({ship->Object()});
        cameraTracker->mode = CameraMode::TrackOnly;
    }
}

void GameWindow::CameraToggleButton_OnClick() {
    Preferences::SetInt(HasToggledAutoCamKey, 1);
    // Only free movement leads back to automatic tracking. Both `TrackAndContain` and the
    // `TrackOnly` of a double tap change to free movement.
    const bool wasFree = cameraTracker->mode == CameraMode::FreeMove;
    cameraTracker->mode = wasFree ? CameraMode::TrackAndContain : CameraMode::FreeMove;
}

void GameWindow::CallForAidButton_OnClick() {
    BattleClient::Instance()->CallForAid();
    // Hides the button at once instead of waiting for the server. The id in the set keeps it
    // hidden on the next visit, and the timer makes `OnUpdate` show the notice.
    callForAidButton->Object().SetActive(false);
    BattlesCalledForAid.insert(world->BattleId());
    calledForAidTimer = AidNoticeSeconds;
}

void GameWindow::ExitButton_OnClick() {
    if (IsLiveBattle()) {
        // The screen stays until the server has ended the stream.
        BattleClient::Instance()->UnobserveBattle();
    } else {
        // A replay has no stream whose end could close the screen, so it is unloaded here before
        // the view changes.
        ServerEventExit();
        WorldController::ViewHome();
    }
}

} // namespace Com::Brenmoor::Talvane::Battles
