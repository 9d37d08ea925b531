/*
 * Runs the forms through which a player registers, logs in or enters a code. A click checks the
 * fields, sends a request and blocks the form with a disabled button or a loader until the reply.
 * The reply handlers show errors and free the form again, but none of them moves on:
 * SessionView::OnUpdate polls for a stored session and then has the window load the status.
 */
#include "startup/signin/SessionViews.h"

#include "base/Format.h"
#include "client/ErrorText.h"
#include "client/web/ApiClient.h"
#include "model/UsernameUtils.h"
#include "platform/Configuration.h"
#include "runtime/URIHandler.h"
#include "runtime/analytics/Tracking.h"
#include "runtime/sound/SoundManager.h"
#include "startup/BaseAuthManager.h"
#include "ui/controls/GenericButton.h"
#include "ui/input/InputElement.h"
#include "ui/input/TextInputElement.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/text/Translation.h"
#include "ui/windows/GenericPopup.h"

namespace Com::Brenmoor::Talvane::Startup {
namespace {

// Both limits are copied into the field in RegisterView::OnEnable and read back from it for the
// error text, so the popup quotes the limits the field holds.
constexpr int ShortestName = 3;
constexpr int LongestName = 16;

} // namespace

void SessionView::OnUpdate() {
    // Polled on every update rather than tied to a reply, so a session moves the view on even if
    // the reply that brought it was dropped.
    if (ApiClient::HasValidSession()) {
        authWindow->LoadStatus();
    }
}

void RegisterView::OnEnable() {
    usernameField->minLength = ShortestName;
    usernameField->maxLength = LongestName;
    // A name holds plain letters only, so an accented one is typed as its plain form rather than refused.
    usernameField->replaceDiacritics = true;
    WhileEnabled(registerButton->OnClick, &RegisterView::OnClickRegister);
    WhileEnabled(termsText->OnLinkClicked, TermsText_OnLinkClicked);
    WhileEnabled(loginButton->OnClick, [this] { authWindow->ShowLogin(); });
}

void RegisterView::OnClickRegister() {
    const std::string name = UsernameUtils::CleanSpaces(usernameField->GetText());
    // The cleaned name goes back into the field, so that Validate below checks, and the player
    // sees, the very name that is sent.
    usernameField->SetText(name);
    Tracking::TrackRegisterClick();
    if (!UsernameUtils::IsValidID(name)) {
        Tracking::TrackRegisterInvalid("username");
        const Translation::Variables limits{{"minLength", std::to_string(usernameField->minLength)},
                                            {"maxLength", std::to_string(usernameField->maxLength)}};
        // A name that fails IsValidID gets a popup here, while one that fails only the field's own
        // check gets none from this method.
        GenericPopup::OpenGenericError(Translation::TranslateString("{T:AuthFlow_InvalidUsername}", limits));
    } else if (!usernameField->Validate()) {
        Tracking::TrackRegisterInvalid("field");
    } else {
        // Stops a second request while this one is out. OnEnable does not enable the button again,
        // so the reply must, and IfAlive rather than IfEnabled lets it do so even if the view has
        // been hidden meanwhile.
        registerButton->SetDisabled();
        SoundManager::PlayVoice_Register();
        ApiClient::Register(name, IfAlive(this, &RegisterView::OnRegisterResponse));
    }
}

void RegisterView::OnRegisterResponse(const JsonData&, const OptionalError& error) {
    if (const ErrorText text = ErrorTextOf(error)) {
        GenericPopup::OpenGenericError(*text);
    }
    // Success is judged by the session and not by the absence of an error, since the session is
    // what OnUpdate acts on.
    if (ApiClient::HasValidSession()) {
        Tracking::TrackRegisterValid();
    } else {
        Tracking::TrackRegisterInvalid("server");
    }
    registerButton->SetEnabled();
}

void RegisterView::TermsText_OnLinkClicked(const std::string& linkId) {
    // The ids come from the links in the terms text; one that matches neither is ignored.
    if (linkId == "privacy") {
        URIHandler::Handle("external/" + Configuration::Current().privacyUrl);
    } else if (linkId == "terms") {
        URIHandler::Handle("external/" + Configuration::Current().termsUrl);
    }
}

void LoginView::OnEnable() {
    // A reply that came while the view was hidden has been dropped, and would have left the loader up for good.
    HideLoader();
    WhileEnabled(backButton->OnClick, [this] { authWindow->ShowRegister(); });
    WhileEnabled(codeLoginButton->OnClick, [this] { authWindow->ShowCodeLogin(); });
    WhileEnabled(loginButton->OnClick, &LoginView::LoginButton_OnClick);
    // The only control here that may be missing, so it alone is checked before use.
    if (platformLogin) {
        WhileEnabled(platformLogin->OnClick, &LoginView::LoginWithPlatform);
    }
}

void LoginView::LoginButton_OnClick() {
    // The second check is skipped when the first fails, so only one field is validated at a time.
    if (!emailInput->Validate() || !passwordInput->Validate()) {
        return;
    }
    Tracking::Auth_PlatformAuth();
    ShowLoader("{T:AuthFlow_LoggingIn}");
    // IfEnabled drops the reply once the view is hidden, which is why OnEnable has to hide the
    // loader itself.
    ApiClient::LoginWithEmail(emailInput->GetText(), passwordInput->GetText(),
                              IfEnabled(this, &LoginView::OnLoginResponse));
}

void LoginView::OnLoginResponse(const JsonData&, const OptionalError& error) {
    Tracking::Auth_PlatformLogin(!error);
    HideLoader();
    if (const ErrorText text = ErrorTextOf(error)) {
        GenericPopup::OpenGenericError(*text);
    } else {
        // The form is shown again after a logout, perhaps to someone else.
        passwordInput->Reset();
    }
}

void LoginView::LoginWithPlatform() {
    Tracking::Auth_PlatformAuth();
    // Doubled braces come out as single ones, so the text becomes
    // {T:AuthFlow_LoggingInWith|platform:Google Play}, a translation key with its variable.
    ShowLoader(Format("{{T:AuthFlow_LoggingInWith|platform:{0}}}", Platform));
    BaseAuthManager::Instance->AuthAndLogin(IfAlive(this, &LoginView::OnPlatformResult));
}

void LoginView::OnPlatformResult(const OptionalError& error) {
    Tracking::Auth_PlatformLogin(!error);
    HideLoader();
    if (const ErrorText text = ErrorTextOf(error)) {
        ShowAuthError(*text);
    }
}

void LoginView::ShowAuthError(const std::string& text) {
    GenericPopup::OpenGenericError(
        Translation::TranslateString("{T:AuthFlow_PlatformConnectError}", "platform", Platform) + "\n" + text);
}

void LoginView::ShowLoader(std::string_view message) {
    // The form and the loader swap places, here and in HideLoader, so that one of the two is
    // showing.
    loginContainer->SetActive(false);
    loadingContainer->SetActive(true);
    loadingMessage->SetText(message);
}

void LoginView::HideLoader() {
    loadingContainer->SetActive(false);
    loginContainer->SetActive(true);
}

void CodeLoginView::OnEnable() {
    // A reply dropped by IfEnabled never reaches OnLoginResponse, so a button left disabled by an
    // earlier showing is enabled here.
    loginButton->SetEnabled();
    WhileEnabled(loginButton->OnClick, &CodeLoginView::OnClickLogin);
    WhileEnabled(backButton->OnClick, [this] { authWindow->ShowRegister(); });
}

void CodeLoginView::OnClickLogin() {
    if (!codeField->Validate()) {
        return;
    }
    Tracking::TrackMagicCodeClick();
    loginButton->SetDisabled();
    std::string code = codeField->GetText();
    // Keeps the digits alone, so a code typed as 123-456 is sent as 123456.
    std::erase_if(code, [](char character) { return character < '0' || character > '9'; });
    ApiClient::LoginWithMagicCode(code, IfEnabled(this, &CodeLoginView::OnLoginResponse));
}

void CodeLoginView::OnLoginResponse(const JsonData&, const OptionalError& error) {
    if (error) {
        GenericPopup::OpenGenericError("{T:AuthFlow_InvalidLinkCode}");
    }
    loginButton->SetEnabled();
}

} // namespace Com::Brenmoor::Talvane::Startup
