/*
 * Makes windows from named templates and decides which one answers a request for a corporation, an
 * item, a station module or an internal link. LoadWindow makes the window and Open hands it to the
 * WindowController, which holds the stack. Late in each frame the controller also matches the
 * interface to whether a battle is being viewed, and raises toasts when no window is in the way.
 * The static loaders work through the instance, so the component must have been created first.
 */
#include "ui/windows/GameWindowController.h"

#include "base/Format.h"
#include "client/managers/CorporationManager.h"
#include "client/managers/NewsManager.h"
#include "client/managers/StationManager.h"
#include "client/purchases/PurchaseInfoManager.h"
#include "engine/scene/Resources.h"
#include "model/codex/CodexDefinition.h"
#include "model/station/Station.h"
#include "runtime/FocusManager.h"
#include "runtime/URIHandler.h"
#include "runtime/sound/SoundManager.h"
#include "startup/BaseAuthManager.h"
#include "ui/alerts/GameAlertManager.h"
#include "ui/windows/Window.h"
#include "ui/windows/WindowController.h"
#include "views/WorldController.h"

namespace Com::Brenmoor::Talvane {
namespace {

constexpr TimeSpan QuietBeforeNews = TimeSpan::FromMinutes(1);
constexpr TimeSpan QuietBeforePromotion = TimeSpan::FromMinutes(2);

// The rest of the target behind the prefix, or nothing if it starts otherwise. With the prefix
// "user/", the target "user/42" gives "42" and "store" gives nothing. A bare "user/" still matches
// and gives an empty string.
std::optional<std::string> After(std::string_view prefix, std::string_view target) {
    return target.starts_with(prefix) ? std::optional(std::string(target.substr(prefix.size()))) : std::nullopt;
}

} // namespace

void GameWindowController::SetUIEnabled(bool enabled) {
    // OnLateUpdate calls this every frame, so windows are closed only on the step from enabled to
    // disabled.
    if (uiEnabled && !enabled) {
        WindowController::CloseAll();
    }
    uiEnabled = enabled;
    if (menu) {
        menu->SetActive(enabled);
    }
}

Ref<Window> GameWindowController::LoadWindow(std::string_view name) {
    if (!Resources::Contains(name)) {
        throw std::invalid_argument(Format("There is no window named {0}", name));
    }
    // The window becomes a child of the controller's object.
    const Ref<Window> window = Resources::Instantiate<Window>(name, &instance->Object());
    window->isResource = true;
    return window;
}

Ref<Window> GameWindowController::LoadAndOpenWindow(std::string_view name) {
    const Ref<Window> window = LoadWindow(name);
    Open(*window);
    return window;
}

void GameWindowController::OpenCorporationProfile(const std::string& corporationId) {
    if (StationManager::station && StationManager::station->CorporationID() == corporationId) {
        OpenCorporationInfo();
    } else {
        OpenCorporationProfilePopup(corporationId);
    }
}

void GameWindowController::OpenCorporationInfo() {
    if (CorporationManager::corporation) {
        OpenCorporationInfoWindow();
    } else {
        OpenCorporationCreateWindow();
    }
}

// The first test that fits wins, so the order counts for an item that passes several. A subsystem
// shown without interaction ends in the plain item popup, because OpenSubsystemItemInfo takes no
// flag to hold interaction back.
void GameWindowController::OpenSpecificItemInfo(const std::string& itemId, bool interactive) {
    const Shared<ItemDefinition> item = CodexDefinition::GetItemDefinition(itemId);
    if (item->IsHardpoint()) {
        OpenHardpointInfo(itemId, interactive);
    } else if (item->IsFleetSlot()) {
        OpenFleetSlotInfo(itemId, interactive);
    } else if (item->IsConsumable()) {
        OpenItemConsume(itemId, interactive);
    } else if (item->IsCell() || item->IsRigging()) {
        OpenRiggingInfo(itemId, interactive);
    } else if (interactive && item->type == ItemType::Subsystem) {
        OpenSubsystemItemInfo(itemId);
    } else {
        OpenItemInfo(itemId);
    }
}

void GameWindowController::OpenStationModule(ModuleType module) {
    switch (module) {
    case ModuleType::ControlCenter:
        return OpenControlCenter();
    case ModuleType::ShipYard:
        return OpenFleet(-1);
    case ModuleType::WorkShop:
        return OpenWorkshop();
    case ModuleType::ResearchLab:
        return OpenResearch();
    case ModuleType::DroneBay:
        return OpenDroneBay();
    }
}

void GameWindowController::OnEnable() {
    WhileEnabled(URIHandler::OnInternalURI, URIHandler_OnInternalURI);
}

// SetUIEnabled comes first, so uiEnabled is already right for this frame when the toasts are
// considered, and none is raised while a battle is viewed.
void GameWindowController::OnLateUpdate() {
    SetUIEnabled(!WorldController::IsViewingBattle());
    if (uiEnabled && StationManager::IsReadyForGameView() && WindowController::IsAllClear()) {
        RaiseToasts();
    }
}

void GameWindowController::Open(Window& window) {
    // A window that has been discarded by the time it should open, say while it was being filled,
    // is left alone.
    if (!window.IsDiscarded()) {
        WindowController::Open(window);
    }
}

void GameWindowController::URIHandler_OnInternalURI(std::string_view target) {
    // A link that comes too early or under an overlay is dropped, not kept for later.
    if (!StationManager::IsReadyForGameView() || !WindowController::IsOverlayClear()) {
        return;
    }
    if (const auto userId = After("user/", target)) {
        OpenUserProfile(*userId);
    } else if (const auto corporationId = After("corp/", target)) {
        OpenCorporationProfile(*corporationId);
    } else if (const auto battleId = After("battle/", target)) {
        WorldController::ViewBattle(*battleId);
    } else if (target == "store") {
        OpenPurchases();
    } else if (target == "war-exchange") {
        OpenStoreGroupWindow("war");
    } else if (target == "link-account" && BaseAuthManager::Instance) {
        // The outcome of the linking is ignored here. Without an auth manager the link falls
        // through and does nothing.
        BaseAuthManager::Instance->AuthAndLink([](bool, const std::optional<std::string>&) {});
    }
}

void GameWindowController::RaiseToasts() {
    // Each voice line limits how often it is spoken, and that is all that keeps its toast from repeating.
    const TimeSpan session = FocusManager::SessionDuration();
    // The voice call stands last because it has an effect: the line may be spoken only once the
    // other tests have passed, and the toast follows only if the call returns true. After 90
    // seconds of a session news can be announced, but a promotion has to wait until 120 have
    // passed.
    if (session > QuietBeforeNews && NewsManager::HasNews() && SoundManager::PlayVoice_NewsRecieved()) {
        GameAlertManager::Add("iconnews", "{T:Toast_NewsAvailable}", OpenNews);
    }
    if (session > QuietBeforePromotion && PurchaseInfoManager::HasPromotionalItem() &&
        SoundManager::PlayVoice_PromotionAvailable()) {
        GameAlertManager::Add("iconnews", "{T:Toast_PromotionAvailable}", OpenStoreWindow);
    }
}

} // namespace Com::Brenmoor::Talvane
