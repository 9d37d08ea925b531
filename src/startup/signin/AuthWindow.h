#pragma once

#include "engine/scene/Component.h"
#include "startup/signin/StatusLoader.h"

namespace Com::Brenmoor::Talvane {
class BaseTextDisplay;
class ExternalImage;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Startup {

class OfflineView;

/// The sign-in screen, and the gate into the game. It shows one of its views until the session is logged in, lets the
/// game appear once the station has arrived, and comes back whenever the session is lost.
class AuthWindow final : public Component {
public:
    static constexpr std::string_view IntroBackgroundName = "IntroBackground";

    /// Active while the game can be played.
    Ref<SceneObject> gameWindow;
    /// Holds the views, and is active while one is shown.
    Ref<SceneObject> container;
    Ref<SceneObject> loadingView;
    Ref<SceneObject> registerView;
    Ref<SceneObject> loginView;
    Ref<SceneObject> codeLoginView;
    Ref<SceneObject> retryView;
    Ref<OfflineView> offlineView;
    Ref<SceneObject> newVersionView;
    Ref<BaseTextDisplay> buildInfoLabel;
    std::vector<Ref<ExternalImage>> loginNotices;

    /// Whichever of the next two was asked for last.
    void StartAuthFlow();
    /// With a stored session, both go straight to the loading steps.
    void ShowRegister();
    void ShowLogin();
    void ShowCodeLogin() { SwapView(codeLoginView); }
    /// Starts the loading steps from the first, even if they are under way.
    void LoadStatus();
    void NewVersion();
    void Offline(const std::string& message);
    void Retry() { SwapView(retryView); }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnLateUpdate() override;

private:
    void AskForSession(const Ref<SceneObject>& view);
    void SwapView(const Ref<SceneObject>& target);
    void ShowBackground(bool isShown);
    void EnterGame();

    void StatusLoader_OnStatusRefreshed(const StatusLoader::GameStatus& status);
    void FocusManager_OnPauseChanged(bool isPaused, TimeSpan duration);

    Ref<SceneObject> viewing;
    Ref<SceneObject> introBackground;
    bool wasViewingLogin = false;
};

/// Adds the sign-in screen to the scene. From then on it decides when `gameWindow` is active.
void CreateAuthWindow(SceneObject& gameWindow);

} // namespace Com::Brenmoor::Talvane::Startup
