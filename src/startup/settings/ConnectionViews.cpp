/*
 * Rows of the settings that switch their views by the sign-in state and start linking on a click.
 * ConnectionView chooses between linked and not linked by asking HasConnection, which the derived
 * rows supply along with the click's action; a platform row first checks that the gaming services
 * are available. Linking hands no result back to the row: its next Refresh sees the new state.
 */
#include "startup/settings/ConnectionViews.h"

#include "client/ClientManager.h"
#include "client/web/ApiClient.h"
#include "platform/services/GameServices.h"
#include "platform/services/VendorServices.h"
#include "runtime/AchievementManager.h"
#include "runtime/analytics/Tracking.h"
#include "startup/BaseAuthManager.h"
#include "startup/settings/EmailLinkWindow.h"
#include "ui/controls/GenericButton.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/windows/GameWindowController.h"
#include "ui/windows/GenericPopup.h"

namespace Com::Brenmoor::Talvane::Startup {

void ConnectionView::OnEnable() {
    WhileEnabled(connectButton->OnClick, &ConnectionView::ConnectButton_OnClick);
}

void ConnectionView::Refresh() {
    const bool isConnected = HasConnection();
    connectedView->SetActive(isConnected);
    notConnectedView->SetActive(!isConnected);
}

void EmailView::OnEnable() {
    // The base hooks up the connect button; without this call only the logout button would
    // respond.
    ConnectionView::OnEnable();
    WhileEnabled(logoutButton->OnClick, LogoutButton_OnClick);
}

bool EmailView::HasConnection() const {
    return ApiClient::HasEmailConnection();
}

void EmailView::ConnectButton_OnClick() {
    GameWindowController::LoadAndOpenWindow<EmailLinkWindow>();
}

void EmailView::Refresh() {
    ConnectionView::Refresh();
    if (const std::string address = ApiClient::EmailAddress().value_or("???");
        address != emailAddress->OriginalText()) {
        emailAddress->SetText(address);
    }
}

void EmailView::LogoutButton_OnClick() {
    GenericPopup::OpenGenericConfirm("{T:Settings_LogoutConfirm}", [] {
        // After a failure the session is still stored, and the player is simply signed in again.
        ApiClient::Logout([](const JsonData&, const OptionalError&) { ClientManager::Disconnect(); });
    });
}

void PlatformConnectionView::Refresh() {
    const bool isAvailable = VendorServices::Current().gameServices->IsAvailable();
    unavailableView->SetActive(!isAvailable);
    if (isAvailable) {
        // Only here may the base choose a view: without the service it would still show one of its
        // two, next to the unavailable one.
        ConnectionView::Refresh();
    } else {
        connectedView->SetActive(false);
        notConnectedView->SetActive(false);
    }
}

void PlatformConnectionView::ConnectButton_OnClick() {
    BaseAuthManager::Instance->AuthAndLink([](bool, const std::optional<std::string>& error) {
        // Success needs no message, and an error without text opens no popup either.
        if (error && !error->empty()) {
            GenericPopup::OpenGenericError(*error);
        }
    });
}

bool GooglePlayView::HasConnection() const {
    return ApiClient::HasGooglePlayConnection();
}

void GooglePlayAchievementButton::OnEnable() {
    WhileEnabled(showButton->OnClick, [] { OnClick(); });
}

void GooglePlayAchievementButton::Refresh() {
    const bool isAvailable = VendorServices::Current().gameServices->IsAvailable();
    showButton->Object().SetActive(isAvailable);
    unavailableView->SetActive(!isAvailable);
}

void GooglePlayAchievementButton::OnClick() {
    Tracking::TrackGooglePlayGamesAchievementLink();
    if (!ShowGoogleAchievements()) {
        // The outcome is ignored because the second try checks the login itself; if the player is
        // still signed out, it does nothing.
        BaseAuthManager::Instance->AuthAndLink(
            [](bool, const std::optional<std::string>&) { ShowGoogleAchievements(); });
    }
}

bool GooglePlayAchievementButton::ShowGoogleAchievements() {
    if (!BaseAuthManager::Instance->IsLoggedIn()) {
        return false;
    }
    AchievementManager::ShowAchievements();
    return true;
}

} // namespace Com::Brenmoor::Talvane::Startup
