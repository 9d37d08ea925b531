/*
 * Sends the entered address and password to be linked, and closes the window by polling for the
 * linked address rather than from the response.
 */
#include "startup/settings/EmailLinkWindow.h"

#include "base/Strings.h"
#include "client/ErrorText.h"
#include "client/web/ApiClient.h"
#include "net/web/WebRequestExtensions.h"
#include "platform/HttpClient.h"
#include "runtime/PlatformBuildSettings.h"
#include "ui/controls/GenericButton.h"
#include "ui/controls/forms/FormToggles.h"
#include "ui/input/TextInputElement.h"
#include "ui/windows/GenericPopup.h"

namespace Com::Brenmoor::Talvane::Startup {
namespace {

/// Nobody hears how it went.
void Subscribe(const std::string& address) {
    // Encoded so that a + in the address is sent as %2B and cannot be read as a space.
    HttpClient::Send(WebRequestExtensions::CreateDefaultGet(PlatformBuildSettings::EmailSubscribeURL() +
                                                            "?address=" + Strings::PercentEncode(address)));
}

} // namespace

void EmailLinkWindow::OnEnable() {
    GameEventWindow::OnEnable();
    WhileEnabled(submitButton->OnClick, &EmailLinkWindow::SubmitButton_OnClick);
    // A response that comes after closing does not reach this window, so the button may still be
    // disabled from the last time.
    submitButton->SetEnabled();
}

void EmailLinkWindow::OnUpdate() {
    if (ApiClient::HasEmailConnection()) {
        Close();
    }
}

void EmailLinkWindow::SubmitButton_OnClick() {
    if (!emailInput->Validate() || !passwordInput->Validate()) {
        return;
    }
    // Off until the response, so that a second click cannot send the request twice.
    submitButton->SetDisabled();
    const std::string email = emailInput->GetText();
    ApiClient::LinkWithEmail(email, passwordInput->GetText(), IfEnabled(this, &EmailLinkWindow::OnSubmitResponse));
    // Cleared only after its text has gone into the request.
    passwordInput->Reset();
    if (subscribeTick->IsSelected()) {
        Subscribe(email);
    }
}

void EmailLinkWindow::OnSubmitResponse(const JsonData&, const OptionalError& error) {
    submitButton->SetEnabled();
    if (const ErrorText text = ErrorTextOf(error)) {
        GenericPopup::OpenGenericError(*text);
    }
}

} // namespace Com::Brenmoor::Talvane::Startup
