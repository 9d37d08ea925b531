/*
 * Forwards session and login events to Tracking while enabled, and polls for a linked Google Play
 * account.
 */
#include "runtime/analytics/TrackingManager.h"

#include "client/ClientManager.h"
#include "client/web/ApiClient.h"
#include "runtime/FocusManager.h"
#include "runtime/analytics/Tracking.h"

namespace Com::Brenmoor::Talvane {

void TrackingManager::OnEnable() {
    WhileEnabled(FocusManager::OnNewSession, [] { Tracking::TrackOpen(); });
    // A login without a username is reported as an empty user id.
    WhileEnabled(ClientManager::HandleLogin, [] { Tracking::SetUserId(ClientManager::Username().value_or("")); });
}

void TrackingManager::OnLateUpdate() {
    // The id is remembered across instances, so an account is reported once, and again only after
    // a different one.
    if (ApiClient::HasGooglePlayConnection() && ApiClient::GooglePlayUserID() != lastSignOnProvider) {
        lastSignOnProvider = ApiClient::GooglePlayUserID();
        Tracking::SetSignUp("GooglePlayGames");
    }
}

} // namespace Com::Brenmoor::Talvane
