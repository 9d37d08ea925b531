/*
 * Signs the player in through the device's game services and trades their one-time codes for a
 * login or a link with the game's account. Auth ends in FireResult, which lets the waiting
 * requests run on into DoApiLogin or DoApiLink. Both get a code from GetToken first, treat an
 * empty one as failure, and otherwise leave the answer to the ApiClient.
 */
#include "startup/GooglePlayManager.h"

#include "client/ErrorText.h"
#include "client/web/ApiClient.h"
#include "engine/scene/Dispatcher.h"
#include "platform/Configuration.h"
#include "platform/services/GameServices.h"
#include "platform/services/VendorServices.h"
#include "ui/text/TranslationConsts.h"

namespace Com::Brenmoor::Talvane {
namespace {

GameServices& Services() {
    return *VendorServices::Current().gameServices;
}

} // namespace

void GooglePlayManager::Auth() {
    // Without a sign-in to wait for, whoever is waiting is answered at once.
    if (IsLoggedIn()) {
        FireResult();
        return;
    }
    // The answer may come on any thread, where no Ref may be touched.
    Services().SignIn([](bool) {
        // The outcome is not passed on, since the waiting handlers ask IsLoggedIn for themselves.
        Dispatcher::Post([] {
            // Looked up only when the posted work runs, as the manager may be gone by then; the
            // lambda therefore holds no pointer to it.
            if (const Ref<GooglePlayManager> manager = Instance.As<GooglePlayManager>()) {
                manager->FireResult();
            }
        });
    });
}

bool GooglePlayManager::IsLoggedIn() const {
    return Services().IsSignedIn();
}

std::optional<std::string> GooglePlayManager::Username() const {
    return Services().UserName();
}

void GooglePlayManager::OnCreate() {
    const Configuration& configuration = Configuration::Current();
    Services().Initialise({
        .clientId = configuration.gameServicesClientId,
        .scopes = {"profile", "email", configuration.gameServicesScope},
        .requestServerAuthCode = true,
    });
    // Set last, so that whoever finds the manager here finds its services initialised.
    Instance = this;
}

void GooglePlayManager::DoApiLogin(LoginResult result) {
    GetToken([result = std::move(result)](const std::string& code) {
        if (code.empty()) {
            result(RequestError::Generic(std::string(NoAuthCodeDescription)));
            return;
        }
        ApiClient::LoginWithGooglePlay(code, [result](const JsonData&, const OptionalError& error) { result(error); });
    });
}

void GooglePlayManager::DoApiLink(LinkResult result) {
    GetToken([result = std::move(result)](const std::string& code) {
        if (code.empty()) {
            result(false, TranslationConsts::AuthFlow_InvalidAuthCode);
            return;
        }
        // An absent error means success, so the flag is the error negated.
        ApiClient::LinkWithGooglePlay(
            code, [result](const JsonData&, const OptionalError& error) { result(!error, ErrorTextOf(error)); });
    });
}

void GooglePlayManager::GetToken(std::function<void(const std::string&)> onResult) {
    // Moved on rather than copied, so that the callback is used and freed on the main thread only.
    auto deliver = [onResult = std::move(onResult)](std::string code) mutable {
        Dispatcher::Post([onResult = std::move(onResult), code = std::move(code)] { onResult(code); });
    };
    // The first call can use the code that came with the sign-in. The flag is raised before that
    // code is delivered, so the next call asks for a new one. An empty code leads to a request
    // too, and leaves the flag as it was.
    if (std::string code = Services().ServerAuthCode(); !code.empty() && !requireNewAuthCode) {
        requireNewAuthCode = true;
        deliver(std::move(code));
    } else {
        Services().RequestServerAuthCode(std::move(deliver));
    }
}

} // namespace Com::Brenmoor::Talvane
