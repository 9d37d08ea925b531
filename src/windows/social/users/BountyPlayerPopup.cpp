/*
 * Lets the player enter an amount and place it as a bounty on another player's fleet. Set names
 * the target, while OnEnable resets the form to the codex's limits and the lowest amount.
 * Submitting checks the amount, turns the button off and sends the request, and the reply opens a
 * message whose closing also closes the popup.
 */
#include "windows/social/users/BountyPlayerPopup.h"

#include "base/Culture.h"
#include "client/ClientManager.h"
#include "model/codex/CodexDefinition.h"
#include "ui/controls/GenericButton.h"
#include "ui/controls/forms/FormNumericInput.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/text/Translation.h"
#include "ui/text/UsernameDisplay.h"
#include "ui/windows/GameWindowController.h"
#include "ui/windows/GenericPopup.h"

namespace Com::Brenmoor::Talvane::Windows::Users {

int BountyPlayerPopup::MinBounty() {
    return CodexDefinition::instance->FleetBountyMin;
}

int BountyPlayerPopup::MaxBounty() {
    return CodexDefinition::instance->FleetBountyMax;
}

// The target is left alone here, so Set must have been called before the player submits.
void BountyPlayerPopup::OnEnable() {
    Window::OnEnable();
    SetTitle("{T:Bounty_Title}", "{T:Bounty_Subtitle}");
    WhileEnabled(submitButton->OnClick, &BountyPlayerPopup::SubmitButton_OnClick);
    amountInput->SetMin(MinBounty());
    amountInput->SetMax(MaxBounty());
    // The limits are set before the value, and starting at the minimum gives an amount within them
    // even if the player changes nothing.
    amountInput->SetValue(MinBounty());
    taxLabel->SetText(Translation::TranslateString("{T:Bounty_Tax}", "tax",
                                                   DisplayFormat("{0:N0}", CodexDefinition::instance->FleetBountyTax)));
    minMaxLabel->SetText(
        Translation::TranslateString("{T:Bounty_Limits}", {{"min", DisplayFormat("{0:N0}", MinBounty())},
                                                           {"max", DisplayFormat("{0:N0}", MaxBounty())}}));
    submitButton->SetSpends(true);
    submitButton->SetEnabled();
}

void BountyPlayerPopup::Set(const std::string& id) {
    accountId = id;
    username->Set(id);
}

void BountyPlayerPopup::SubmitButton_OnClick() {
    const int value = amountInput->Value();
    // The limits are tested here as well as by the input. With limits of 100 and 5000, an amount
    // of 99 sends nothing and leaves the button on.
    if (!amountInput->Validate() || value < MinBounty() || value > MaxBounty()) {
        return;
    }
    submitButton->SetDisabled();
    ClientManager::PlacePlayerFleetBounty(accountId, value, IfEnabled(this, &BountyPlayerPopup::OnPlaceResponse));
}

// Either way the popup closes once the message is accepted, and its button stays off until it is opened again.
void BountyPlayerPopup::OnPlaceResponse(const ErrorText& error) {
    // This calls Close and not OnClickClose, so accepting the message does not open the profile.
    const auto close = IfEnabled(this, [this] { Close(); });
    if (error) {
        GenericPopup::OpenGenericError(*error, close);
    } else {
        GenericPopup::Open("{T:Bounty_Alert}", "{T:Bounty_Placed}", "{T:Popup_OK}", close, std::nullopt, {}, false);
    }
}

void BountyPlayerPopup::OnClickClose() {
    Close();
    // The cached profile has to go before the profile is opened, or the window could show it
    // without the new bounty.
    ClientManager::ClearPlayerProfileCache(accountId);
    GameWindowController::OpenUserProfile(accountId);
}

} // namespace Com::Brenmoor::Talvane::Windows::Users
