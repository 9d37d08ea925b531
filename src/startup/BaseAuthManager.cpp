/*
 * Holds back requests to link or log in until the platform's sign-in has ended, and then carries
 * them out or reports the failure. AfterAuth queues a request and either starts the sign-in or, if
 * the player is signed in already, has FireResult empty the queue at once.
 */
#include "startup/BaseAuthManager.h"

#include "ui/text/TranslationConsts.h"

namespace Com::Brenmoor::Talvane {

void BaseAuthManager::AuthAndLink(LinkResult onResult) {
    AfterAuth([this, onResult = std::move(onResult)] {
        // Asked again here, because FireResult also runs after a sign-in that failed.
        if (IsLoggedIn()) {
            DoApiLink(onResult);
        } else {
            onResult(false, TranslationConsts::AuthFlow_FailedToConnect);
        }
    });
}

void BaseAuthManager::AuthAndLogin(LoginResult onResult) {
    AfterAuth([this, onResult = std::move(onResult)] {
        if (IsLoggedIn()) {
            DoApiLogin(onResult);
        } else {
            onResult(RequestError::InvalidLogin);
        }
    });
}

void BaseAuthManager::FireResult() {
    // Taken first, so that a handler which asks again waits for the next sign-in.
    for (const std::function<void()>& handler : std::exchange(waiting, {})) {
        handler();
    }
}

void BaseAuthManager::AfterAuth(std::function<void()> handler) {
    // Queued before either branch, as FireResult runs only what is waiting when it is called.
    waiting.push_back(std::move(handler));
    if (IsLoggedIn()) {
        FireResult();
    } else {
        Auth();
    }
}

} // namespace Com::Brenmoor::Talvane
