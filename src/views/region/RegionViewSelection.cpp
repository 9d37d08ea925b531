#include "client/managers/CorporationManager.h"
#include "client/managers/StationManager.h"
#include "engine/render/Camera.h"
#include "model/station/Station.h"
#include "runtime/sound/SoundManager.h"
#include "ui/input/InputElement.h"
#include "ui/layout/CanvasExtensions.h"
#include "views/region/RegionCamera.h"
#include "views/region/RegionClient.h"
#include "views/region/RegionEntityVisual.h"
#include "views/region/RegionView.h"

namespace Com::Brenmoor::Talvane::Regions {

float RegionView::ScreenSpaceSize(const RegionEntityVisual& visual) const {
    const float distance = glm::distance(gameCamera->Object().Position(), visual.Object().Position());
    const float shareOfView = Ratio(2 * visual.VisualRadius * DegreesPerRadian, distance * gameCamera->FieldOfView());
    return uiCanvas->Area().Size().x * shareOfView;
}

bool RegionView::ShowBuildingInteraction() const {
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
            return;
        }
    }
}

void RegionView::SubscribeSelection() {
    WhileEnabled(regionCamera->OnSelectEntity, &RegionView::RegionCamera_OnSelectEntity);
    WhileEnabled(regionCamera->OnSelectWorld, &RegionView::RegionCamera_OnSelectWorld);
    WhileEnabled(regionCamera->OnClear, [this] { Select(nullptr); });
}

void RegionView::RegionCamera_OnSelectEntity(RegionEntityVisual& visual) {
    const RegionEntity& entity = *visual.Entity;
    if (entity.CoreComponent.owner == StationManager::station->_id) {
        return;
    }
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
}

} // namespace Com::Brenmoor::Talvane::Regions
