/*
 * Decides which sign-in page is visible and when the game behind it may appear. Every change of
 * page goes through SwapView, which also switches the container and the background scene. Pages
 * call the public methods to move on, while OnLateUpdate compares the login and station state with
 * what is shown and corrects it each frame. The game window is controlled separately from the
 * pages.
 */
#include "startup/signin/AuthWindow.h"

#include "base/Format.h"
#include "client/ClientManager.h"
#include "client/managers/StationManager.h"
#include "client/web/ApiClient.h"
#include "engine/scene/Resources.h"
#include "runtime/FocusManager.h"
#include "runtime/PlatformBuildSettings.h"
#include "runtime/analytics/Tracking.h"
#include "runtime/sound/SoundManager.h"
#include "startup/signin/WaitingViews.h"
#include "ui/alerts/AlertManager.h"
#include "ui/controls/ExternalImage.h"
#include "ui/text/BaseTextDisplay.h"
#include "views/WorldController.h"

namespace Com::Brenmoor::Talvane::Startup {
namespace {

constexpr TimeSpan PauseBeforeRestart = TimeSpan::FromSeconds(10);

// Debug mark and texture format are appended only where they apply, so the shortest line is the
// store, a v and the version.
std::string BuildLine() {
    std::string line =
        Format("{0} v{1}", PlatformBuildSettings::BuildStore(), PlatformBuildSettings::BuildVersion().ToString());
    if (PlatformBuildSettings::IsDebugBuild()) {
        line += " <i>DEVELOPMENT</i>";
    }
    if (const std::string compression = PlatformBuildSettings::BuildTextureCompression();
        compression != PlatformBuildSettings::UnknownTextureCompression) {
        line += " GFX:" + compression;
    }
    return line;
}

} // namespace

void AuthWindow::StartAuthFlow() {
    // The page asked for matters only without a valid session; it starts as the register page.
    AskForSession(wasViewingLogin ? loginView : registerView);
}

void AuthWindow::ShowRegister() {
    // Remembered even if a stored session skips the page, so that a later restart without a
    // session returns to it.
    wasViewingLogin = false;
    StartAuthFlow();
}

void AuthWindow::ShowLogin() {
    wasViewingLogin = true;
    StartAuthFlow();
}

void AuthWindow::LoadStatus() {
    Tracking::Auth_LoadStatus();
    SwapView(loadingView);
}

void AuthWindow::NewVersion() {
    Tracking::Auth_NewVersion();
    SwapView(newVersionView);
}

void AuthWindow::Offline(const std::string& message) {
    Tracking::Auth_Offline();
    // Set before the page is shown, so that it never appears with an earlier message.
    offlineView->offlineMessage->SetText(message);
    SwapView(offlineView->Object());
}

void AuthWindow::OnCreate() {
    buildInfoLabel->SetText(BuildLine());
}

void AuthWindow::OnEnable() {
    WhileEnabled(FocusManager::OnPauseChanged, &AuthWindow::FocusManager_OnPauseChanged);
    WhileEnabled(StatusLoader::OnStatusRefreshed, &AuthWindow::StatusLoader_OnStatusRefreshed);
}

void AuthWindow::OnStart() {
    if (!ApiClient::HasValidSession()) {
        SoundManager::PlayVoice_IntroNewUser();
    }
    StartAuthFlow();
    // No callback is passed: this window receives the status through the event it subscribed to in
    // OnEnable.
    StatusLoader::LoadStatus();
    AlertManager::Load(PlatformBuildSettings::AlertsURL());
}

// The tests on viewing make each swap happen once per change; without them the flow would restart
// every frame. Login and station are checked apart, so after login there may be frames with
// neither a page nor the game.
void AuthWindow::OnLateUpdate() {
    const bool isLoggedIn = ClientManager::IsConnectedAndLoggedIn();
    if (isLoggedIn && viewing) {
        SwapView({});
    } else if (!isLoggedIn && !viewing) {
        StartAuthFlow();
    }

    if (!StationManager::IsReadyForGameView()) {
        gameWindow->SetActive(false);
    } else if (!gameWindow->IsActiveSelf()) {
        // Reached only while the game window is inactive, so tracking, home view and voice run
        // once for each entry.
        EnterGame();
    }
}

void AuthWindow::AskForSession(const Ref<SceneObject>& view) {
    if (ApiClient::HasValidSession()) {
        LoadStatus();
    } else {
        Tracking::Auth_Login();
        SwapView(view);
    }
}

// An empty target closes the screen. Passing the page already shown turns it off and on again,
// which is how loading can be restarted.
void AuthWindow::SwapView(const Ref<SceneObject>& target) {
    if (viewing) {
        viewing->SetActive(false);
    }
    // Recorded before activation: if the new page swaps itself while being enabled, the nested
    // call must find it here to switch it off, or two pages would stay active.
    viewing = target;
    container->SetActive(static_cast<bool>(target));
    ShowBackground(static_cast<bool>(target));
    // Last, because a view may swap itself for another as it is enabled.
    if (target) {
        target->SetActive(true);
    }
}

// Does nothing if the state already fits, so the scene runs on undisturbed from one page to the
// next.
void AuthWindow::ShowBackground(bool isShown) {
    if (isShown && !introBackground) {
        introBackground = Resources::Instantiate(IntroBackgroundName, &Object());
    } else if (!isShown && introBackground) {
        // Its camera must make way now: the home view may bring its own before the frame ends.
        introBackground->SetActive(false);
        std::exchange(introBackground, {})->Destroy();
    }
}

void AuthWindow::EnterGame() {
    gameWindow->SetActive(true);
    Tracking::TrackConnectedStation();
    WorldController::ViewHome();
    SoundManager::PlayVoice_IntroFleet();
}

void AuthWindow::StatusLoader_OnStatusRefreshed(const StatusLoader::GameStatus& status) {
    for (const Ref<ExternalImage>& notice : loginNotices) {
        notice->Load(status.loginImage.value_or(""));
    }
}

void AuthWindow::FocusManager_OnPauseChanged(bool isPaused, TimeSpan duration) {
    // Only a return after more than ten seconds counts, and only while the station is not ready,
    // so a running game is left alone.
    if (!isPaused && !StationManager::IsReadyForGameView() && duration > PauseBeforeRestart) {
        StartAuthFlow();
    }
}

} // namespace Com::Brenmoor::Talvane::Startup
