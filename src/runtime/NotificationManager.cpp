/*
 * Registers with the push service when the component is created, and keeps the latest token in the
 * preferences. Tokens from the service arrive in TokenUpdated, which stores and announces the new
 * ones.
 */
#include "runtime/NotificationManager.h"

#include "engine/scene/Routine.h"
#include "platform/Preferences.h"
#include "platform/services/PushService.h"
#include "platform/services/VendorServices.h"
#include "runtime/FocusManager.h"
#include "runtime/StrippingLogger.h"

namespace Com::Brenmoor::Talvane {
namespace {

constexpr std::string_view TokenKey = "firebaseToken";

const StrippingLogger log = StrippingLogger::Create<NotificationManager>();

} // namespace

std::optional<std::string> NotificationManager::Token() {
    return Preferences::GetString(TokenKey);
}

void NotificationManager::SetToken(const std::optional<std::string>& token) {
    Preferences::SetString(TokenKey, token);
}

void NotificationManager::TokenUpdated(const std::optional<std::string>& token) {
    // An empty token leaves the stored one in place, and a repeated one raises no event.
    if (!token || token == Token()) {
        return;
    }
    log.InfoAlways("Received a new registration token");
    // Stored before the event is raised, so a listener that calls Token() reads the new value.
    SetToken(token);
    OnTokenUpdate(*token);
}

void NotificationManager::OnCreate() {
    try {
        VendorServices::Current().push->Register(IfAlive(this, &NotificationManager::TokenUpdated));
    } catch (const std::exception& error) {
        // A registration that throws is only logged, and the session subscription below is still
        // made.
        log.Warn(error);
    }
    FocusManager::OnNewSession.Add(this, [this] { StartRoutine(RequestAuthorization()); });
    StartRoutine(RequestAuthorization());
}

Routine NotificationManager::RequestAuthorization() {
    // This platform shows notifications without asking the player first.
    co_await Wait::NextFrame();
}

} // namespace Com::Brenmoor::Talvane
