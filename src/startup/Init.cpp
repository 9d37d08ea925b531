#include "startup/Init.h"

#include "base/Format.h"
#include "client/ClientState.h"
#include "client/managers/NotificationFlags.h"
#include "client/managers/StationManager.h"
#include "client/purchases/IAPManager.h"
#include "client/web/ApiClient.h"
#include "engine/scene/Application.h"
#include "model/GlobalConsts.h"
#include "model/codex/CodexDefinition.h"
#include "model/station/Station.h"
#include "platform/Console.h"
#include "runtime/ApplicationQuitter.h"
#include "runtime/CoroutineSurrigate.h"
#include "runtime/EngineLogger.h"
#include "runtime/FocusManager.h"
#include "runtime/GameSettings.h"
#include "runtime/MemoryManager.h"
#include "runtime/PlatformBuildSettings.h"
#include "runtime/ServicesHelper.h"
#include "runtime/StoreRating.h"
#include "runtime/analytics/Tracking.h"
#include "startup/signin/StatusLoader.h"
#include "startup/signin/WaitingViews.h"
#include "tutorials/TutorialBehaviour.h"
#include "ui/alerts/AlertManager.h"
#include "ui/text/DefaultTranslations.h"
#include "ui/text/RealtimeTranslation.h"
#include "ui/text/Translation.h"
#include "ui/windows/GameWindowController.h"
#include "ui/windows/WindowController.h"
#include "views/WorldController.h"
#include "windows/economy/fleets/FleetHangerList.h"
#include "windows/economy/market/MarketWindow.h"
#include "windows/economy/shipyard/BuildShipWindow.h"
#include "windows/economy/shipyard/ShipFittingBuildWindow.h"
#include "windows/economy/workshop/CraftingView.h"
#include "windows/social/corporations/CorporationDesignWindow.h"
#include "windows/social/corporations/CorporationInfoWindow.h"
#include "windows/social/missions/DailyMissionsView.h"
#include "windows/social/missions/LoginNoticeWindow.h"

#include <bit>

namespace Com::Brenmoor::Talvane::Startup {
namespace {

constexpr TimeSpan StationAgeForReview = TimeSpan::FromDays(5);

/// What a run keeps that its scene still reads or writes while it is taken down, so that a run forgets it as it begins:
/// the codex, and what the windows keep for the run (the lists' scroll positions, the last tabs, the emblem being
/// designed, the refit warning, and the session in which the login notice was shown).
void ForgetWhatTheSceneKept() {
    CodexDefinition::instance = {};
    Windows::Fleets::FleetHangerList::Forget();
    Windows::Shipyard::BuildShipWindow::Forget();
    Windows::Shipyard::ShipFittingBuildWindow::Forget();
    Windows::Workshop::CraftingView::Forget();
    Windows::MarketWindow::Forget();
    Windows::Corporations::CorporationInfoWindow::Forget();
    Windows::Corporations::CorporationDesignWindow::Forget();
    Windows::Missions::LoginNoticeWindow::Forget();
}

} // namespace

void Init::OnCreate() {
    if (std::exchange(hasInit, true)) {
        return;
    }
    // The start-up belongs to one run of the game, not to the process: a process that runs the game again starts it
    // afresh, against whatever servers and services that run is given.
    Application::OnQuitting.Add(this, [] {
        hasInit = false;
        ClientState::Forget();
        AlertManager::Forget();
        StatusLoader::Forget();
        RetryView::Forget();
        Windows::Missions::DailyMissionsView::Forget();
    });
    ForgetWhatTheSceneKept();
    Console::Info("Init - Start");
    EngineLogger::Init();
    ApplicationQuitter::Init();
    Console::Info(Format("IsLittleEndian:{0}", std::endian::native == std::endian::little ? "True" : "False"));
    Tracking::Init();
    MemoryManager::Init();
    InitLanguage();
    ServicesHelper::Init();
    InitStore();
    RealtimeTranslation::Init(PlatformBuildSettings::RealtimeTranslationURL());
    ApiClient::Init(PlatformBuildSettings::ApiClientKey());
    Console::Info("Game Version: " + PlatformBuildSettings::BuildVersion().ToString());
    Console::Info("Init - End");

    // Setting the volume is what hands it to the mixer.
    GameSettings::SetAudioVolume(GameSettings::AudioVolume());
    CoroutineSurrigate::TickEverySecond.Add(this, [] { WaitForAskReview(); });
    CoroutineSurrigate::TickEverySecond.Add(this, [] { WaitForDailyDrop(); });
    FocusManager::OnNewSession.Add(this, [] { NotificationFlags::NewSession(); });
}

void Init::InitLanguage() {
    DefaultTranslations::Init();
    if (const std::optional<std::string> chosen = GameSettings::Language()) {
        Translation::SetCurrentLanguage(*chosen);
    }
}

void Init::InitStore() {
    IAPManager::Init(GlobalConsts::AllPurchaseIds());
}

void Init::WaitForDailyDrop() {
    if (WindowController::IsAllClear() && WorldController::IsViewingHome() &&
        Windows::Missions::LoginNoticeWindow::CanView() && TutorialBehaviour::ImportantTutorialsComplete()) {
        GameWindowController::LoadAndOpenWindow("LoginNoticeWindow");
    }
}

void Init::WaitForAskReview() {
    if (StoreRating::ShouldAskForRating() && WindowController::IsAllClear() && StationManager::IsReadyForGameView() &&
        WorldController::IsViewingHome() &&
        StationManager::station->dateAdded < DateTime::UtcNow() - StationAgeForReview) {
        GameWindowController::OpenReview();
    }
}

} // namespace Com::Brenmoor::Talvane::Startup
