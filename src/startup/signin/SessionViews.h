#pragma once

#include "net/messaging/RequestError.h"
#include "net/web/JsonData.h"
#include "startup/signin/AuthView.h"

namespace Com::Brenmoor::Talvane {
class GenericButton;
class InputElement;
class TextInputElement;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Startup {

/// A view that obtains a session from the account service. It moves on as soon as one is stored, whoever stored it.
class SessionView : public AuthView {
protected:
    void OnUpdate() override;
};

/// Creates an account from a name alone.
class RegisterView final : public SessionView {
public:
    Ref<GenericButton> registerButton;
    Ref<TextInputElement> usernameField;
    Ref<BaseTextDisplay> termsText;
    Ref<InputElement> loginButton;

protected:
    void OnEnable() override;

private:
    void OnClickRegister();
    void OnRegisterResponse(const JsonData& json, const OptionalError& error);
    static void TermsText_OnLinkClicked(const std::string& linkId);
};

/// Signs in to an existing account, by e-mail or through the platform's game services.
class LoginView final : public SessionView {
public:
    static constexpr const char* Platform = "Google Play";

    Ref<GenericButton> backButton;
    Ref<GenericButton> loginButton;
    Ref<GenericButton> codeLoginButton;
    Ref<TextInputElement> emailInput;
    Ref<TextInputElement> passwordInput;
    /// Optional.
    Ref<InputElement> platformLogin;
    Ref<SceneObject> loginContainer;
    Ref<SceneObject> loadingContainer;
    Ref<BaseTextDisplay> loadingMessage;

protected:
    void OnEnable() override;

private:
    void LoginButton_OnClick();
    void OnLoginResponse(const JsonData& json, const OptionalError& error);
    void LoginWithPlatform();
    void OnPlatformResult(const OptionalError& error);
    static void ShowAuthError(const std::string& text);
    void ShowLoader(std::string_view message);
    void HideLoader();
};

/// Signs in with a one-time code that stands for an account.
class CodeLoginView final : public SessionView {
public:
    Ref<GenericButton> loginButton;
    Ref<GenericButton> backButton;
    Ref<TextInputElement> codeField;

protected:
    void OnEnable() override;

private:
    void OnClickLogin();
    void OnLoginResponse(const JsonData& json, const OptionalError& error);
};

} // namespace Com::Brenmoor::Talvane::Startup
