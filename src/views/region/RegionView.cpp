/*
 * Mirrors the region's store in scene objects while the view is enabled. Enabling subscribes to
 * the store, requests a connection and loads what is already there; disabling destroys the visuals
 * and withdraws the request. In between, store events create, reload or destroy visuals and keep
 * the overlays in step. Each frame moves the visuals, and its late part updates the connecting
 * sign, the course line and the areas kept free for taps. `entities` and `sortedEntities` hold the
 * same visuals, so they must change together.
 */
#include "views/region/RegionView.h"

#include "client/managers/CorporationManager.h"
#include "client/managers/PlayerStatusManager.h"
#include "runtime/FPSManager.h"
#include "ui/controls/Buttons.h"
#include "ui/input/InputElement.h"
#include "ui/layout/GivingWayCover.h"
#include "ui/layout/ScreenCover.h"
#include "views/WorldController.h"
#include "views/entities/TargetLine.h"
#include "views/region/RegionClient.h"
#include "views/region/RegionEntityVisual.h"
#include "views/region/RegionResourceLoader.h"
#include "views/region/SoftPush.h"
#include "views/region/overlays/OffscreenIconOverlay.h"
#include "views/region/overlays/OverlayManager.h"
#include "views/region/totems/BattleJoinPanel.h"
#include "views/region/totems/RegionTotemVisual.h"

namespace Com::Brenmoor::Talvane::Regions {
namespace {

/// The share of its push that a visual gives way to in a second.
constexpr float SoftOffsetLerp = 0.2F;

void MarkIfChosen(const InputElement& qualityButton, int textureLimit) {
    qualityButton.Get<GenericButton>()->SetHighlightOrEnabled(FPSManager::CurrentTextureLimit() == textureLimit);
}

} // namespace

RegionWorld& RegionView::Store() {
    return *RegionClient::Instance().regionWorld;
}

// A linear search that compares optionals, so an empty owner finds the first entity that nobody
// owns.
Ref<RegionEntityVisual> RegionView::FindByOwner(const std::optional<std::string>& owner) const {
    for (const auto& [id, visual] : entities) {
        if (visual->Entity->CoreComponent.owner == owner) {
            return visual;
        }
    }
    return {};
}

Ref<RegionEntityVisual> RegionView::OwnFleet() const {
    // Without a login, any rock would pass for the player's.
    const std::optional<std::string> username = RegionClient::Instance().Username();
    return username ? FindByOwner(username) : nullptr;
}

void RegionView::OnEnable() {
    WhileEnabled(lowButton->OnClick, [](InputElement&, InputItem&) { FPSManager::SetLowQualityTextures(); });
    WhileEnabled(medButton->OnClick, [](InputElement&, InputItem&) { FPSManager::SetMediumQualityTextures(); });
    WhileEnabled(highButton->OnClick, [](InputElement&, InputItem&) { FPSManager::SetHighQualityTextures(); });

    RegionWorld& store = Store();
    WhileEnabled(store.OnAddEntity, &RegionView::CreateEntity);
    WhileEnabled(store.OnUpdateEntity, &RegionView::RegionWorld_OnUpdateEntity);
    WhileEnabled(store.OnRemoveEntity, &RegionView::RegionWorld_OnRemoveEntity);
    WhileEnabled(store.OnAddTotem, &RegionView::CreateTotem);
    WhileEnabled(store.OnUpdateTotem, &RegionView::RegionWorld_OnUpdateTotem);
    WhileEnabled(store.OnRemoveTotem, &RegionView::RegionWorld_OnRemoveTotem);
    WhileEnabled(store.OnUnloadAll, &RegionView::Unload);
    WhileEnabled(CorporationManager::OnCorporationUpdate, &RegionView::CorporationManager_OnCorporationUpdate);
    SubscribeSelection();

    RegionClient::Instance().SetConnectionRequest(true);
    // The events tell only of changes from now on, so whatever the store already holds is added
    // here.
    Load();
    UpdateConnecting();
}

void RegionView::OnDisable() {
    // An empty list, as the areas of the last frame must not stay reserved once the view is gone.
    GivingWayCover::MakeRoomFor({});
    Unload();
    RegionClient::Instance().SetConnectionRequest(false);
}

void RegionView::OnUpdate() {
    // Without the push the offsets stay zero, and the pictures drift back to their true places.
    if (!FPSManager::PerformanceMode()) {
        SoftPush(sortedEntities);
    }
    for (const auto& [id, visual] : entities) {
        visual->UpdateVisual(SoftOffsetLerp);
        // Cleared only after `UpdateVisual` has used it. Left standing, it would go on pushing
        // after the neighbour has gone or `SoftPush` has been switched off.
        visual->SoftOffset = Vector2(0);
    }
    RefreshInteractionDisplays();

    // Compared afresh in each frame, so the click handlers need not touch the buttons.
    MarkIfChosen(*lowButton, FPSManager::LowTextureLimit);
    MarkIfChosen(*medButton, FPSManager::MediumTextureLimit);
    MarkIfChosen(*highButton, FPSManager::HighTextureLimit);
}

void RegionView::OnLateUpdate() {
    UpdateConnecting();
    // Without a fleet in space the player is sent home, and the return spares the rest of the
    // frame's work on a view that is being left.
    if (!PlayerStatusManager::HasFleetInSpace()) {
        WorldController::ViewHome();
        return;
    }
    // Looked up once and shared by the steps below. It is empty until the player's own entity has
    // a visual, which each of them allows for.
    const Ref<RegionEntityVisual> own = OwnFleet();
    UpdateCourseLine(own);
    ShowWhereTapsGo(own);
    if (own) {
        voice.Update(*this, *own);
    }
}

// Turns each visual's pick radius into a rectangle on the screen, and leaves out those for which
// `ViewportRectOf` gives none. If `own` is empty, no visual matches it and all are considered.
void RegionView::ShowWhereTapsGo(const Ref<RegionEntityVisual>& own) const {
    std::vector<Rect> tappable;
    for (const auto& [id, visual] : entities) {
        // A tap on the own fleet orders nothing, and the camera keeps it in the middle anyway.
        if (visual == own) {
            continue;
        }
        if (const std::optional<Rect> area =
                ViewportRectOf(visual->Object().Position(), visual->PickRadius, *gameCamera)) {
            tappable.push_back(*area);
        }
    }
    GivingWayCover::MakeRoomFor(std::move(tappable));
}

void RegionView::Load() {
    for (const Shared<RegionEntity>& entity : Store().AllEntities()) {
        CreateEntity(entity, AddEntityReason::None);
    }
    for (const Shared<RegionTotem>& totem : Store().AllTotems()) {
        CreateTotem(totem);
    }
    LoadDesign(PlayerStatusManager::SectorID().value_or(""));
}

void RegionView::LoadDesign(const std::string& sectorId) {
    Store().map = RegionAreaMap::Get(sectorId);
    // The old design goes first, so that two never lie on top of each other. There is none on the
    // first load, or when the last sector had no template.
    if (designContainer) {
        designContainer->Destroy();
    }
    designContainer = RegionResourceLoader::LoadDesign(sectorId, Object());
}

// Runs when the store is emptied and again when the view is disabled, so it has to cope with
// having nothing to destroy. The design is left standing until the next `LoadDesign` replaces it.
void RegionView::Unload() {
    for (const auto& [id, visual] : totems) {
        visual->Object().Destroy();
    }
    for (const auto& [id, visual] : entities) {
        visual->Object().Destroy();
    }
    totems.Clear();
    entities.Clear();
    sortedEntities.clear();
    interactionTarget = nullptr;
    overlayManager->Clear();
    offscreenIconManager->Clear();
    battleJoinPanel->Close();
}

void RegionView::CreateEntity(const Shared<RegionEntity>& entity, AddEntityReason reason) {
    const Ref<RegionEntityVisual> visual = RegionResourceLoader::LoadVisual(entity->VisualType(), *entityContainer);
    // An entity without a template stays in the store but is never drawn. The handlers for updates
    // and removals therefore test for a visual.
    if (!visual) {
        return;
    }
    // Both are needed before `MoveImmediate` and `Reload`, which read the entity and hand the view
    // on to the effects.
    visual->World = this;
    visual->Entity = entity;
    entities.Add(entity->Id(), visual);
    sortedEntities.push_back(visual);
    visual->MoveImmediate();
    visual->Reload();
    overlayManager->Add(*visual);
    offscreenIconManager->Add(*visual);
    // Comes after `MoveImmediate`, because the effect plays at the object's position. Entities
    // from `Load` carry `None` and simply appear.
    if (reason == AddEntityReason::Warp) {
        visual->TriggerWarpInEffect();
    }
}

void RegionView::CreateTotem(const Shared<RegionTotem>& totem) {
    const Ref<RegionTotemVisual> visual = RegionResourceLoader::LoadTotem(*totemContainer);
    visual->World = this;
    visual->Totem = totem;
    visual->MoveImmediate();
    visual->Reload();
    totems.Add(totem->Id(), visual);
    offscreenIconManager->Add(*visual);
}

void RegionView::RegionWorld_OnUpdateEntity(const Shared<RegionEntity>& entity) {
    if (const Ref<RegionEntityVisual> visual = GetEntity(entity->Id())) {
        visual->Reload();
        overlayManager->Refresh(entity->Id());
        offscreenIconManager->Add(*visual);
        RefreshInteractionTarget();
    }
}

void RegionView::RegionWorld_OnRemoveEntity(int id, RemoveEntityReason reason) {
    if (const Ref<RegionEntityVisual> visual = GetEntity(id)) {
        // Leaves both containers before its object is destroyed, so the next frame does not move
        // or push a dead visual.
        entities.Remove(id);
        std::erase(sortedEntities, visual);
        // The effect takes its place and parent from the object, so it has to start before
        // `Destroy`. Any other reason removes the visual without an effect.
        if (reason == RemoveEntityReason::Warp) {
            visual->TriggerWarpOutEffect();
        } else if (reason == RemoveEntityReason::Destroyed) {
            visual->TriggerDestoryEffect();
        }
        visual->Object().Destroy();
        // Cleared and refreshed at once, so the displays do not wait for the next frame to let go
        // of an entity that is gone.
        if (interactionTarget == visual) {
            interactionTarget = nullptr;
            RefreshInteractionDisplays();
        }
    }
    // Outside the test, so the overlays hear of the removal even if the entity never had a visual.
    overlayManager->Remove(id);
    offscreenIconManager->RemoveEntity(id);
}

void RegionView::RegionWorld_OnUpdateTotem(int id) {
    if (const Ref<RegionTotemVisual> visual = GetTotem(id)) {
        visual->Reload();
    }
}

void RegionView::RegionWorld_OnRemoveTotem(int id) {
    if (const Ref<RegionTotemVisual> visual = GetTotem(id)) {
        totems.Remove(id);
        visual->Object().Destroy();
    }
    offscreenIconManager->RemoveTotem(id);
}

void RegionView::CorporationManager_OnCorporationUpdate() {
    for (const auto& [id, visual] : entities) {
        overlayManager->Add(*visual);
    }
}

void RegionView::UpdateConnecting() {
    const RegionClient& link = RegionClient::Instance();
    const std::optional<std::string> username = link.Username();
    // The sign goes only when the link is up, the player is known and the store holds the player's
    // own entity. A connection that has not yet delivered the fleet still counts as connecting.
    connectingContainer->SetActive(!(link.IsConnected() && username && Store().FindByOwner(username)));
}

void RegionView::UpdateCourseLine(const Ref<RegionEntityVisual>& own) {
    // Null when there is no own fleet or it is not moving, so one test below covers both.
    const auto* course = own && own->Entity->MovementComponent ? &*own->Entity->MovementComponent : nullptr;
    const bool isShown = course && course->type == RegionEntityMovementComponent::MovementType::Linear;
    movementLine->Object().SetActive(isShown);
    if (isShown) {
        // Starts at the drawn position and not the simulated one, so the line stays attached to
        // the gliding picture.
        movementLine->Set(own->Object().Position(), {course->endPosition, 0});
    }
}

} // namespace Com::Brenmoor::Talvane::Regions
