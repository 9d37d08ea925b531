#pragma once

#include "base/Shared.h"
#include "client/ErrorText.h"
#include "model/corporations/DiplomacyRequest.h"
#include "model/corporations/MemberRank.h"
#include "ui/lists/TemplateList.h"
#include "ui/lists/UITemplateList.h"
#include "ui/windows/GameEventWindow.h"
#include "ui/windows/SingleViewController.h"

namespace Com::Brenmoor::Talvane {
class BaseTextDisplay;
class CorporationFactionIcon;
class GenericButton;
class Picture;
class UISubmenuButton;
class UsernameDisplay;
struct CorporationProfile;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Windows::Corporations {

class CorporationAllianceStatsDisplay;
class CorporationWarStatsDisplay;
class DiplomacyStateDisplay;

/// A member of another corporation, by rank.
class CorporationProfileMember : public Component {
public:
    Ref<UsernameDisplay> username;
    Ref<BaseTextDisplay> rankText;
    Ref<Picture> rankIcon;

    void Set(const std::string& user_id, MemberRank rank);
};

} // namespace Com::Brenmoor::Talvane::Windows::Corporations

namespace Com::Brenmoor::Talvane::Windows::Users {

/// How the player's corporation stands with the one shown, or the two requests that may open a relation with it.
class CorporationProfileDiplomacyActions : public Component {
public:
    Ref<Corporations::DiplomacyStateDisplay> diplomacyStateDisplay;
    Ref<SceneObject> diplomacyOwnerContainer;
    Ref<SceneObject> diplomacyMemberContainer;
    Ref<GenericButton> warButton;
    Ref<GenericButton> allyButton;

    void Set(const Shared<CorporationProfile>& shown);

protected:
    void OnEnable() override;

private:
    void AllyButton_OnClick();
    void WarButton_OnClick();
    void Ask(const char* question, Talvane::DiplomacyRequest request);
    void OnDiplomacyResponse(const ErrorText& error);
    void SetButtonsEnabled(bool enabled);

    Shared<CorporationProfile> profile;
};

/// The first tab of a corporation's profile: emblem, name, founding, description, counts and score, and the way in.
class CorporationProfileInfoView : public Component {
public:
    Ref<BaseTextDisplay> nameLabel;
    Ref<BaseTextDisplay> dateAdded;
    Ref<BaseTextDisplay> description;
    Ref<BaseTextDisplay> scoreText;
    Ref<BaseTextDisplay> memberCountText;
    Ref<BaseTextDisplay> sectorCountText;
    Ref<CorporationFactionIcon> infoDisplay;
    Ref<GenericButton> joinButton;
    Ref<CorporationProfileDiplomacyActions> diplomacyActions;

    void Set(const Shared<CorporationProfile>& shown);

protected:
    void OnEnable() override;

private:
    void JoinButton_OnClick();
    void OnCorporationJoin(const OptionalError& error);

    Shared<CorporationProfile> profile;
};

class CorporationProfileMembersView : public Component {
public:
    Ref<BaseTextDisplay> memberCount;
    Ref<TemplateList<Corporations::CorporationProfileMember>> MemberList;

    void Set(const Shared<CorporationProfile>& shown);
};

class CorporationProfileDiplomacyView : public Component {
public:
    /// Each row is added at the end of its parent.
    Ref<Corporations::CorporationAllianceStatsDisplay> allianceTemplate;
    /// Each row is placed after the three children that lead its parent, so the last war comes first.
    Ref<Corporations::CorporationWarStatsDisplay> warTemplate;
    Ref<SceneObject> noAlliancesContainer;
    Ref<SceneObject> noWarsContainer;

    static constexpr int WarRowIndex = 3;

    UITemplateList<Corporations::CorporationAllianceStatsDisplay>& AllianceList();
    UITemplateList<Corporations::CorporationWarStatsDisplay>& WarList();
    void Set(const Shared<CorporationProfile>& shown);

private:
    std::optional<UITemplateList<Corporations::CorporationAllianceStatsDisplay>> alliances;
    std::optional<UITemplateList<Corporations::CorporationWarStatsDisplay>> wars;
};

/// Another corporation as everyone may see it, with its members and its alliances and wars. The game's own
/// corporations get a page of their own instead.
class CorporationProfilePopup : public GameEventWindow {
public:
    Ref<UISubmenuButton> infoMenuButton;
    Ref<UISubmenuButton> membersMenuButton;
    Ref<UISubmenuButton> diplomacyMenuButton;
    Ref<SceneObject> loaderView;
    Ref<SceneObject> notFoundView;
    Ref<SceneObject> npcView;
    Ref<CorporationProfileInfoView> infoView;
    Ref<CorporationProfileMembersView> membersView;
    Ref<CorporationProfileDiplomacyView> diplomacyView;
    Ref<CorporationFactionIcon> npcFaction;
    Ref<BaseTextDisplay> npcCorpName;
    Ref<BaseTextDisplay> npcCorpDesc;

    const std::string& CorporationId() const { return corporation_id; }
    void Load(const std::string& id);

    void ViewInfo();
    void ViewMembers();
    void ViewDiplomacy();
    void ViewLoader();
    void ViewError();
    void ViewNpc();

protected:
    void OnEnable() override;

private:
    SingleViewController& Views();
    void OnLoad(const Shared<CorporationProfile>& loaded);
    void HighlightMenu(const Ref<UISubmenuButton>& button);
    void DisableMenu();

    std::string corporation_id;
    Shared<CorporationProfile> profile;
    std::optional<SingleViewController> views;
};

} // namespace Com::Brenmoor::Talvane::Windows::Users
