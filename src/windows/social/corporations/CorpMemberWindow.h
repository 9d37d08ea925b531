#pragma once

#include "base/Event.h"
#include "model/corporations/MemberRank.h"
#include "ui/windows/GameEventWindow.h"

namespace Com::Brenmoor::Talvane {
class GenericButton;
class UsernameDisplay;
struct CorporationMember;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Windows::Corporations {

/// One rank that the member window offers. Ranks that the officer may not give are drawn faint.
class MemberRankChangeItem : public Component {
public:
    MemberRank rank = MemberRank::CommsOfficer;
    Event<MemberRank> OnSelect;

    bool HasAccess() const { return hasAccess; }
    void SetAccess(bool canAccess);

protected:
    void OnEnable() override;

private:
    void InputElement_OnClick();

    bool hasAccess = true;
};

/// Where an officer promotes, demotes or removes a member, or accepts or turns down an applicant. Every change is
/// confirmed first; the window then closes, and the corporation's next update shows the result.
class CorpMemberWindow : public GameEventWindow {
public:
    Ref<UsernameDisplay> usernameText;
    Ref<SceneObject> memberContainer;
    Ref<SceneObject> guestContainer;
    std::vector<Ref<MemberRankChangeItem>> items;
    Ref<SceneObject> currentAccess;
    Ref<GenericButton> kickButton;
    Ref<GenericButton> acceptButton;
    Ref<GenericButton> rejectButton;

    void Set(std::string memberId) { member_id = std::move(memberId); }
    const std::string& MemberId() const { return member_id; }
    /// Null without a corporation, or when it has no such member.
    const CorporationMember* Member() const;
    bool CanChangeRank(MemberRank from, MemberRank to) const;
    /// What the player is asked before the change is sent.
    static std::string ConfirmationText(const std::string& memberId, MemberRank from, MemberRank to);

protected:
    void OnEnable() override;
    void OnCorporationUpdate() override;

private:
    void Item_OnSelect(MemberRank rank);

    std::string member_id;
};

} // namespace Com::Brenmoor::Talvane::Windows::Corporations
