#pragma once

#include "client/GameEventBehaviour.h"
#include "model/corporations/Corporation.h"
#include "model/corporations/CorporationDesign.h"

namespace Com::Brenmoor::Talvane {
class BaseTextDisplay;
class CorporationFactionIcon;
class InputElement;
class TextInputElement;
class UsernameDisplay;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Windows::Corporations {

/// The Info page of the corporation window: name, leader, emblem, score, statistics and description. High officers
/// edit the description in place, the leader changes the emblem, and anyone may leave from here.
class CorporationInfoView : public GameEventBehaviour {
public:
    /// The longest description that the field takes.
    static constexpr int DescriptionLength = Corporation::LongestDescription;

    Ref<BaseTextDisplay> nameText;
    Ref<BaseTextDisplay> scoreText;
    Ref<BaseTextDisplay> statMemberCountText;
    Ref<BaseTextDisplay> statNewestMemberText;
    Ref<BaseTextDisplay> statStrongestMemberText;
    Ref<BaseTextDisplay> statRegionsOwnedText;
    Ref<BaseTextDisplay> loyaltyText;
    Ref<BaseTextDisplay> allianceText;
    Ref<UsernameDisplay> ownerText;
    Ref<CorporationFactionIcon> factionIcon;
    Ref<TextInputElement> descriptionText;
    Ref<InputElement> editIconButton;
    Ref<InputElement> leaveButton;

    void Refresh();

protected:
    void OnEnable() override;
    void OnCorporationUpdate() override;

private:
    void DescriptionText_OnEditEnd();
    void EditIconButton_OnClick();
    void CorporationDesignWindow_OnDesignUpdated(const CorporationDesign& design);
    void LeaveButton_Click();
};

} // namespace Com::Brenmoor::Talvane::Windows::Corporations
