#pragma once

#include "client/ErrorText.h"
#include "ui/windows/Window.h"

namespace Com::Brenmoor::Talvane {
class FormNumericInput;
class GenericButton;
class UsernameDisplay;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Windows::Users {

/// Places a bounty of chips on a player's fleet, within the codex's limits and less its tax. Its close button goes back
/// to the profile, fetched afresh so that it shows the new bounty.
class BountyPlayerPopup : public Window {
public:
    Ref<UsernameDisplay> username;
    Ref<GenericButton> submitButton;
    Ref<FormNumericInput> amountInput;
    Ref<BaseTextDisplay> taxLabel;
    Ref<BaseTextDisplay> minMaxLabel;

    static int MinBounty();
    static int MaxBounty();

    const std::string& AccountId() const { return accountId; }
    void Set(const std::string& id);
    void OnClickClose() override;

protected:
    void OnEnable() override;

private:
    void SubmitButton_OnClick();
    void OnPlaceResponse(const ErrorText& error);

    std::string accountId;
};

} // namespace Com::Brenmoor::Talvane::Windows::Users
