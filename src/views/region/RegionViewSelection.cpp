/*
 * Turns taps on the region's map into selections and commands, and keeps the fitting info display
 * on the target. SubscribeSelection ties the camera and the buttons to the handlers, which either
 * send a request at once or go through Select, where interactionTarget is set.
 * RefreshInteractionTarget then fills the displays, while RefreshInteractionDisplays decides which
 * of them show and where.
 */
#include "client/managers/CorporationManager.h"
#include "client/managers/StationManager.h"
#include "engine/render/Camera.h"
#include "model/station/Station.h"
#include "runtime/sound/SoundManager.h"
#include "ui/input/InputElement.h"
#include "ui/layout/CanvasExtensions.h"
#include "ui/windows/WindowController.h"
#include "views/region/RegionCamera.h"
#include "views/region/RegionClient.h"
#include "views/region/RegionEntityVisual.h"
#include "views/region/RegionView.h"
#include "views/region/overlays/FleetInfoOverlay.h"
#include "views/region/overlays/OverlayManager.h"
#include "views/region/totems/BattleJoinPanel.h"

namespace Com::Brenmoor::Talvane::Regions {
namespace {

// What the action buttons of the displays order.

void Attack(const RegionEntity& target) {
    // The corporation decides the spoken line alone; the request below is the same for both.
    if (CorporationManager::IsWarTarget(target.CoreComponent.corporationId)) {
        SoundManager::PlayVoice_EngagingWarTarget();
    } else {
        SoundManager::PlayVoice_EngagingEnemyFleet();
    }
    RegionClient::Instance().SendStartBattleRequest(target.Id());
}

void Mine(const RegionEntity& target) {
    RegionClient::Instance().SendMineRequest(target.Id());
}

void Salvage(const RegionEntity& target) {
    RegionClient::Instance().SendSalvageRequest(target.Id());
}

/// A shield has to fall before what is behind it can be attacked.
void Besiege(const RegionEntity& target) {
    // A standing shield is bombarded. A target whose shield is destroyed, or that has none by the
    // time of the click, is fought directly.
    if (target.ShieldComponent && !target.ShieldComponent->IsDestroyed()) {
        RegionClient::Instance().SendBombardTargetRequest(target.Id());
    } else {
        RegionClient::Instance().SendStartBattleRequest(target.Id());
    }
}

} // namespace

float RegionView::ScreenSpaceSize(const RegionEntityVisual& visual) const {
    // The visual is measured as an angle, diameter over distance, against the field of view in
    // degrees. A radius of 5 seen from 100 away spans 0.1 radians, about 5.7 degrees; in a view of
    // 60 degrees that is a share of 0.095, or about 95 units on a canvas 1000 wide.
    const float distance = glm::distance(gameCamera->Object().Position(), visual.Object().Position());
    const float shareOfView = Ratio(2 * visual.VisualRadius * DegreesPerRadian, distance * gameCamera->FieldOfView());
    return uiCanvas->Area().Size().x * shareOfView;
}

bool RegionView::ShowBuildingInteraction() const {
    // A building counts here only together with a shield component. ShowShieldInteraction takes
    // shielded targets without a building, so the two never hold at once.
    return interactionTarget && interactionTarget->Entity->HasShieldComponent() &&
           interactionTarget->Entity->HasBuildingComponent();
}

bool RegionView::ShowShieldInteraction() const {
    return interactionTarget && interactionTarget->Entity->HasShieldComponent() &&
           !interactionTarget->Entity->HasBuildingComponent();
}

void RegionView::ShowBattleInfo(const std::string& battleId) {
    for (const Shared<RegionTotem>& totem : Store().AllTotems()) {
        if (totem->BattleComponent && totem->BattleComponent->BattleId() == battleId) {
            battleJoinPanel->Show(totem->BattleComponent->overview);
            return;
        }
    }
}

void RegionView::SubscribeSelection() {
    const auto onAction = [this](const auto& display, auto order) {
        WhileEnabled(display->attackButton->OnClick, [this, order](InputElement&, InputItem&) {
            // The target is read at the click, so one subscription serves whatever is selected
            // later. The order goes first because OnClear runs Select(nullptr), which leaves
            // nothing to dereference.
            if (interactionTarget) {
                order(*interactionTarget->Entity);
                regionCamera->ClearSelection();
            }
        });
    };
    onAction(fleetInteractionDisplay, Attack);
    onAction(resourceInteractionDisplay, Mine);
    onAction(salvageInteractionDisplay, Salvage);
    onAction(buildingInteractionDisplay, Besiege);
    onAction(shieldInteractionDisplay, Besiege);

    WhileEnabled(battleJoinPanel->OnJoinSide, [](const std::string& battleId, BattleSide side) {
        RegionClient::Instance().SendJoinBattleRequest(battleId, side);
    });
    WhileEnabled(regionCamera->OnSelectEntity, &RegionView::RegionCamera_OnSelectEntity);
    WhileEnabled(regionCamera->OnSelectWorld, &RegionView::RegionCamera_OnSelectWorld);
    WhileEnabled(regionCamera->OnClear, [this] { Select(nullptr); });
}

void RegionView::RegionCamera_OnSelectEntity(RegionEntityVisual& visual) {
    const RegionEntity& entity = *visual.Entity;
    // A tap on something the player owns leaves interactionTarget as it was.
    if (entity.CoreComponent.owner == StationManager::station->_id) {
        return;
    }
    // Resources and salvage are left out even if they have a battle component, so that they reach
    // Select and can offer mining or salvaging.
    const bool fights = entity.BattleComponent && !entity.ResourceComponent && !entity.SalvageComponent;
    if (fights && entity.BattleComponent->IsInBattle()) {
        ShowBattleInfo(*entity.BattleComponent->battleId);
        regionCamera->ClearSelection();
    } else if (fights && !entity.FleetComponent && !entity.ShieldComponent && !entity.BuildingComponent) {
        // There is nothing to tell about it first.
        RegionClient::Instance().SendStartBattleRequest(entity.Id());
        regionCamera->ClearSelection();
    } else {
        Select(visual);
    }
}

void RegionView::RegionCamera_OnSelectWorld(Vector3 position) {
    Select(nullptr);
    RegionClient::Instance().SendMoveRequest(Vector2(position));
}

void RegionView::Select(const Ref<RegionEntityVisual>& visual) {
    interactionTarget = visual;
    RefreshInteractionTarget();
}

void RegionView::RefreshInteractionTarget() {
    overlayManager->Hide(interactionTarget);
    if (!interactionTarget) {
        return;
    }
    RegionEntityVisual& target = *interactionTarget;
    const auto fill = [&target](InfoOverlay& display, bool applies) {
        if (applies) {
            display.Set(target);
        }
    };
    // Filling goes by components, not by what will show: a fleet with a shield and no building is
    // filled in here too, though RefreshInteractionDisplays then prefers the shield display.
    fill(*fleetInteractionDisplay, target.Entity->HasFleetComponent());
    fill(*resourceInteractionDisplay, target.Entity->HasResourceComponent());
    fill(*salvageInteractionDisplay, target.Entity->HasSalvageComponent());
    fill(*buildingInteractionDisplay, ShowBuildingInteraction());
    fill(*shieldInteractionDisplay, ShowShieldInteraction());
    fill(*genericEntityInfoDisplay, true);
}

void RegionView::RefreshInteractionDisplays() {
    const RegionEntity* target = interactionTarget ? &*interactionTarget->Entity : nullptr;
    bool isAnyShown = false;
    // Each condition passed in below implies a target, so the dereferences are reached only when
    // there is one.
    const auto show = [&](InfoOverlay& display, bool isShown) {
        display.Object().SetActive(isShown);
        if (isShown) {
            isAnyShown = true;
            display.SetOverlayPosition(
                CanvasExtensions::WorldToCanvas(*uiCanvas, *gameCamera, interactionTarget->Object().Position()));
            display.SetSize(ScreenSpaceSize(*interactionTarget));
        }
    };
    show(*fleetInteractionDisplay, target && target->HasFleetComponent() && !ShowShieldInteraction());
    show(*resourceInteractionDisplay, target && target->HasResourceComponent());
    show(*salvageInteractionDisplay, target && target->HasSalvageComponent());
    show(*buildingInteractionDisplay, ShowBuildingInteraction());
    show(*shieldInteractionDisplay, ShowShieldInteraction());
    // This has to come last: isAnyShown gathers the results of the calls above, and the generic
    // display steps in when none applied, as for a target without fleet, resource, salvage or
    // shield.
    show(*genericEntityInfoDisplay, target && !isAnyShown);
    WindowController::SetPanelOpen(*this, target != nullptr, IfAlive(this, [this] { regionCamera->ClearSelection(); }));
}

} // namespace Com::Brenmoor::Talvane::Regions
