#pragma once

#include "net/messaging/RequestError.h"
#include "net/web/JsonData.h"
#include "ui/windows/GameEventWindow.h"

namespace Com::Brenmoor::Talvane {
class GenericButton;
class TextInputElement;
class UITickbox;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Startup {

/// Gives the account an e-mail address and a password to sign in with. It closes once an address is linked.
class EmailLinkWindow final : public GameEventWindow {
public:
    Ref<TextInputElement> emailInput;
    Ref<TextInputElement> passwordInput;
    Ref<GenericButton> submitButton;
    /// Whether the address is also to get the newsletter.
    Ref<UITickbox> subscribeTick;

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    void SubmitButton_OnClick();
    void OnSubmitResponse(const JsonData& json, const OptionalError& error);
};

} // namespace Com::Brenmoor::Talvane::Startup
