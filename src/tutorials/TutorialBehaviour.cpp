#include "tutorials/TutorialBehaviour.h"

#include "base/DateTime.h"
#include "client/managers/StationManager.h"
#include "engine/scene/Application.h"
#include "model/Clock.h"
#include "model/station/Station.h"
#include "platform/Preferences.h"
#include "runtime/analytics/Tracking.h"
#include "tutorials/HelpPrompts.h"
#include "ui/input/InputElement.h"
#include "ui/windows/GenericPopup.h"
#include "ui/windows/WindowController.h"

namespace Com::Brenmoor::Talvane {

bool TutorialBehaviour::HasViewedTutorial(std::string_view id) {
    return Preferences::GetInt(std::string(PreferencesPrefix) + std::string(id)) == 1;
}

bool TutorialBehaviour::ShouldViewTutorials() {
    if (!StationManager::IsReadyForGameView()) {
        return false;
    }
    // The station's age is the server's to say: a device clock that is days off must not bring tutorials back or end
    // them.
    return StationManager::station->dateAdded > Clock::UtcNow().AddDays(-TutorialDays);
}

bool TutorialBehaviour::HasViewed() {
    return Preferences::GetInt(PrefsID()) == 1;
}

void TutorialBehaviour::SetHasViewed(bool viewed) {
    Preferences::SetInt(PrefsID(), viewed ? 1 : 0);
    // At once, not only when the program quits: a new player whose game is killed must not be led through what they
    // have done already.
    Preferences::Save();
}

HelpPrompts& TutorialBehaviour::helpPrompts() {
    return *HelpPrompts::Instance;
}

const std::string& TutorialBehaviour::PrefsID() {
    if (prefsId.empty()) {
        prefsId = std::string(PreferencesPrefix) + std::string(ID());
    }
    return prefsId;
}

bool TutorialBehaviour::CanView() {
    if (!StationManager::IsReadyForGameView() || !WindowController::IsOverlayClear() || GenericPopup::IsOpen()) {
        return false;
    }
    for (const Ref<TutorialBehaviour>& before : required) {
        if (before && !before->IsPassed()) {
            return false;
        }
    }
    return ForceViewRequested || ShouldViewTutorials();
}

void TutorialBehaviour::Begin(bool force) {
    if ((!force && HasViewed()) || !CanView()) {
        return;
    }
    if (HelpPrompts::Instance) {
        HelpPrompts::Instance->Clear();
    }
    isViewing = true;
    ForceViewRequested = false;
    Tracking::TrackTutorialStart(std::string(ID()));
    OnBegin();
}

void TutorialBehaviour::End() {
    if (!isViewing) {
        return;
    }
    isViewing = false;
    // Quitting is no reason to end it: left unstored, it shows again from its first step at the next start.
    if (Application::IsQuitting()) {
        return;
    }
    SetHasViewed(true);
    if (HelpPrompts::Instance) {
        HelpPrompts::Instance->Clear();
    }
    Tracking::TrackTutorialEnd(std::string(ID()));
    OnEnd();
}

void TutorialBehaviour::OnEnable() {
    if (restartButton) {
        WhileEnabled(restartButton->OnClick, [this](InputElement&, InputItem&) { RestartButton_OnClick(); });
    }
    // Beginning waits for the frame: a page that is enabled and left within one frame keeps its tutorial unseen.
}

void TutorialBehaviour::OnUpdate() {
    if (autoPlay && !isViewing) {
        Begin(false);
    }
}

void TutorialBehaviour::OnDisable() {
    if (autoPlay) {
        End();
    }
}

void TutorialBehaviour::RestartButton_OnClick() {
    ForceViewRequested = true;
    SetHasViewed(false);
}

} // namespace Com::Brenmoor::Talvane
