/*
 * Lets the player report another player for one of three reasons, with an optional comment, and
 * block or unblock them from the same window. The two actions are independent: the block switch
 * sends its change at once, while the report goes out with its own button. The chosen reason is
 * kept in reportReason, and the three boxes are redrawn from it. A successful report, like the
 * close button, leads back to the player's profile.
 */
#include "windows/social/users/ReportPlayerPopup.h"

#include "client/ClientManager.h"
#include "client/managers/UserSettingsManager.h"
#include "ui/controls/GenericButton.h"
#include "ui/controls/forms/FormToggles.h"
#include "ui/input/TextInputElement.h"
#include "ui/text/UsernameDisplay.h"
#include "ui/windows/GameWindowController.h"
#include "ui/windows/GenericPopup.h"

namespace Com::Brenmoor::Talvane::Windows::Users {

void ReportPlayerPopup::OnEnable() {
    Window::OnEnable();
    SetTitle("{T:Title_UserProfile}");
    WhileEnabled(blockSwitch->OnClick, &ReportPlayerPopup::BlockSwitch_OnClick);
    WhileEnabled(reportButton->OnClick, &ReportPlayerPopup::ReportButton_OnClick);
    WhileEnabled(badLanguageButton->OnClick, &ReportPlayerPopup::BadLanguageButton_OnClick);
    WhileEnabled(harrasmentButton->OnClick, &ReportPlayerPopup::HarrasmentButton_OnClick);
    WhileEnabled(griefingButton->OnClick, &ReportPlayerPopup::GriefingButton_OnClick);
    reportButton->SetEnabled();
    // The reason is not reset here, so the boxes show whatever reportReason currently holds.
    UpdateButtonState();
    commentInput->Reset();
}

void ReportPlayerPopup::Set(const std::string& id) {
    accountId = id;
    username->Set(id);
    // The switch starts from the stored settings, so it matches a block made elsewhere.
    blockSwitch->SetSelected(UserSettingsManager::IsPlayerBlocked(id));
}

void ReportPlayerPopup::Choose(UserReportReason reason, bool isSelected) {
    if (isSelected) {
        reportReason = reason;
    }
    // A tap on the chosen box would untick it; it is ticked again.
    UpdateButtonState();
}

void ReportPlayerPopup::UpdateButtonState() {
    // All three boxes are derived from one field, so ticking one unticks the others.
    badLanguageButton->SetSelected(reportReason == UserReportReason::BadLanguage);
    harrasmentButton->SetSelected(reportReason == UserReportReason::Harrasment);
    griefingButton->SetSelected(reportReason == UserReportReason::Griefing);
}

void ReportPlayerPopup::BlockSwitch_OnClick(bool isSelected) {
    ClientManager::BlockPlayer(accountId, isSelected, IfEnabled(this, &ReportPlayerPopup::OnBlockPlayerResponse));
}

// The manager has put the list back after a refusal; the switch follows it.
void ReportPlayerPopup::OnBlockPlayerResponse(const std::string& playerId, bool, const OptionalError& error) {
    // The popup may have been set to another player before the answer came, and a refusal for the
    // earlier one must not move this switch.
    if (error && playerId == accountId) {
        blockSwitch->SetSelected(UserSettingsManager::IsPlayerBlocked(accountId));
    }
}

void ReportPlayerPopup::ReportButton_OnClick() {
    reportButton->SetDisabled();
    // An untouched field sends an empty comment instead of its default text. The text is copied
    // before the field is reset below.
    const std::string comment = commentInput->IsDefault() ? "" : commentInput->GetText();
    ClientManager::ReportPlayer(accountId, reportReason, comment,
                                IfEnabled(this, &ReportPlayerPopup::OnReportResponse));
    commentInput->Reset();
}

void ReportPlayerPopup::OnReportResponse(const ErrorText& error) {
    // The button comes back on after a refusal too, so the player can send the report again,
    // though the comment has been cleared by then.
    reportButton->SetEnabled();
    // An error that is present but has no text is treated as success.
    if (error && !error->empty()) {
        GenericPopup::OpenGenericError(*error);
        return;
    }
    // Back to the profile first: the message belongs to the window on top, and would close with this one.
    OnClickClose();
    GenericPopup::Open("{T:UserProfile_Report}", "{T:ReportPlayer_Thanks}", "{T:Popup_OK}");
}

void ReportPlayerPopup::OnClickClose() {
    Close();
    GameWindowController::OpenUserProfile(accountId);
}

} // namespace Com::Brenmoor::Talvane::Windows::Users
