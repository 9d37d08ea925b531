/*
 * On each late update, if nothing else claims the screen, this asks AlertManager for a due alert
 * that suits the popup and opens it. Opening records nothing; the impression is counted in the
 * callback of a button. While the popup is open, CanViewAlert() is false, which keeps the same
 * alert from being opened again every frame.
 */
#include "ui/alerts/AlertGenericPopup.h"

#include "client/managers/StationManager.h"
#include "runtime/URIHandler.h"
#include "startup/BaseAuthManager.h"
#include "ui/alerts/AlertManager.h"
#include "ui/windows/GenericPopup.h"
#include "ui/windows/WindowController.h"
#include "views/WorldController.h"

namespace Com::Brenmoor::Talvane {
namespace {

bool SuitsThePopup(const AlertDefinition& alert) {
    // With no auth manager instance the player counts as not linked, so "link-account" alerts stay
    // eligible.
    const bool isLinked = BaseAuthManager::Instance && BaseAuthManager::Instance->IsLoggedIn();
    return alert.HasPlacement("any") && !(alert.HasPlacement("link-account") && isLinked);
}

GenericPopup::PopupDefinition PopupOf(const AlertDefinition& alert) {
    GenericPopup::PopupDefinition popup{alert.meta->title, alert.meta->message, alert.imageUri};
    for (const auto& button : alert.meta->buttons) {
        // The alert and link are captured by value because the callback runs after this function,
        // and the alert it was given, are gone.
        const auto follow = [alert, link = button.action] {
            AlertManager::SetImpession(alert);
            URIHandler::Handle(link);
        };
        popup.buttons.push_back({button.label, follow});
    }
    return popup;
}

} // namespace

bool AlertGenericPopup::CanViewAlert() {
    return !WorldController::IsViewingBattle() && StationManager::IsReadyForGameView() &&
           WindowController::IsOverlayClear() && !GenericPopup::IsOpen();
}

void AlertGenericPopup::OnLateUpdate() {
    if (!CanViewAlert()) {
        return;
    }
    if (const std::optional<AlertDefinition> alert = AlertManager::Get(SuitsThePopup)) {
        GenericPopup::Open(PopupOf(*alert));
    }
}

} // namespace Com::Brenmoor::Talvane
