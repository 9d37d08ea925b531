#pragma once

#include "client/ErrorText.h"
#include "model/social/UserReportReason.h"
#include "net/messaging/RequestError.h"
#include "ui/windows/Window.h"

namespace Com::Brenmoor::Talvane {
class GenericButton;
class TextInputElement;
class UITickbox;
class UsernameDisplay;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Windows::Users {

/// Reports a player with a reason and a comment, and blocks or unblocks them. Closing it goes back to their profile.
class ReportPlayerPopup : public Window {
public:
    /// The reason chosen last, kept from one opening to the next.
    static inline UserReportReason reportReason = UserReportReason::BadLanguage;

    Ref<UsernameDisplay> username;
    Ref<GenericButton> reportButton;
    Ref<UITickbox> blockSwitch;
    Ref<UITickbox> badLanguageButton;
    Ref<UITickbox> harrasmentButton;
    Ref<UITickbox> griefingButton;
    Ref<TextInputElement> commentInput;

    const std::string& AccountId() const { return accountId; }
    void Set(const std::string& id);
    /// Back to the profile.
    void OnClickClose() override;

protected:
    void OnEnable() override;

private:
    void ReportButton_OnClick();
    void OnReportResponse(const ErrorText& error);
    void BlockSwitch_OnClick(bool isSelected);
    void OnBlockPlayerResponse(const std::string& playerId, bool isBlocked, const OptionalError& error);
    void BadLanguageButton_OnClick(bool isSelected) { Choose(UserReportReason::BadLanguage, isSelected); }
    void HarrasmentButton_OnClick(bool isSelected) { Choose(UserReportReason::Harrasment, isSelected); }
    void GriefingButton_OnClick(bool isSelected) { Choose(UserReportReason::Griefing, isSelected); }
    /// The tick boxes act as one group of which one is always chosen.
    void Choose(UserReportReason reason, bool isSelected);
    void UpdateButtonState();

    std::string accountId;
};

} // namespace Com::Brenmoor::Talvane::Windows::Users
