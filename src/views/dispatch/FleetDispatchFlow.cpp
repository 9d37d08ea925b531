#include "views/dispatch/FleetDispatchFlow.h"

#include "base/Culture.h"
#include "client/ClientManager.h"
#include "client/managers/PlayerStatusManager.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Time.h"
#include "runtime/CoroutineSurrigate.h"
#include "ui/render/Picture.h"
#include "ui/render/SpriteExtensions.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/windows/GenericPopup.h"
#include "views/WorldController.h"
#include "views/dispatch/FleetDispatchSettings.h"

namespace Com::Brenmoor::Talvane::Maps {
namespace {

/// The overlay is shown for this many seconds before the view switches, and at most as long again afterwards.
constexpr float OverlayTime = 1;

} // namespace

void FleetDispatchLoader::Set(const FleetDispatchSettings& settings) {
    sectorNameText->SetText(settings.name);
    SpriteExtensions::SetSectorTypeIcon(sectorTypeIcon, settings.sectorType);
    sectorTypeText->SetText("{T:Sector_" + Format("{0}", settings.sectorType) + "Name}");
    sectorLocationText->SetText(DisplayFormat("{0}\n{1:N0}:{2:N0}", settings.description, settings.x, settings.y));
}

void FleetDispatchFlow::DispatchFleet(const FleetDispatchSettings& settings, int fleetId, int warpTargetId) {
    instance->Await(settings);
    CoroutineSurrigate::StartNow(StartWhenNoFleetIsOut(fleetId, settings.sector_id, warpTargetId));
}

void FleetDispatchFlow::DispatchToBattle(const FleetDispatchSettings& settings, int fleetId) {
    instance->Await(settings);
    ClientManager::RequestBattle(settings.sector_id, fleetId, OnStartFleetResponse);
}

void FleetDispatchFlow::CloseAll() {
    // A map that is being torn down with the scene may outlive the flow.
    if (instance) {
        instance->dispatchWait = 0;
        instance->disptachContainer->Object().SetActive(false);
    }
}

void FleetDispatchFlow::OnStartFleetResponse(const ErrorText& error) {
    if (error && !error->empty()) {
        CloseAll();
        GenericPopup::OpenGenericError(*error);
    }
}

void FleetDispatchFlow::OnEnable() {
    WhileEnabled(ClientManager::HandleDisconnect, [this] {
        ++connectionID;
        CloseAll();
    });
    CloseAll();
}

void FleetDispatchFlow::OnUpdate() {
    if (IsAwaitingDispatch()) {
        FollowDispatch();
    }
    disptachContainer->Object().SetActive(IsAwaitingDispatch() && WorldController::IsViewingGalaxyMap());
}

Routine FleetDispatchFlow::StartWhenNoFleetIsOut(int fleetId, std::string sectorId, int warpTargetId) {
    const int connection = instance->connectionID;
    while (PlayerStatusManager::HasAnyActiveFleet()) {
        co_await Wait::EndOfFrame();
    }
    if (instance->connectionID == connection) {
        ClientManager::StartFleet(fleetId, sectorId, warpTargetId, OnStartFleetResponse);
    }
}

void FleetDispatchFlow::Await(const FleetDispatchSettings& settings) {
    CloseAll();
    dispatchWait = MaxDispatchWaitTime;
    hasSwitchedView = false;
    disptachContainer->Set(settings);
}

void FleetDispatchFlow::FollowDispatch() {
    dispatchWait -= Time::UnscaledDelta();
    if (hasSwitchedView) {
        return;
    }
    if (PlayerStatusManager::HasAnyActiveFleet() && dispatchWait < MaxDispatchWaitTime - OverlayTime) {
        hasSwitchedView = true;
        dispatchWait = std::min(dispatchWait, OverlayTime);
        if (PlayerStatusManager::HasFleetInBattle()) {
            WorldController::ViewBattle();
        } else {
            WorldController::ViewFleet(false);
        }
    } else if (dispatchWait <= 0) {
        GenericPopup::OpenGenericError("{T:Dispatch_Failed}");
    }
}

} // namespace Com::Brenmoor::Talvane::Maps
