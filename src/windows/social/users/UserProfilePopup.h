#pragma once

#include "base/Shared.h"
#include "client/ClientManager.h"
#include "model/battles/BattleReplayInfo.h"
#include "model/social/PlayerProfile.h"
#include "ui/lists/UITemplateList.h"
#include "ui/windows/SingleViewController.h"
#include "ui/windows/Window.h"

namespace Com::Brenmoor::Talvane {
class AllianceNameDisplay;
class GenericButton;
class Picture;
class UISubmenuButton;
class UsernameDisplay;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Windows {
class ReplayLeadeboardItem;
}

namespace Com::Brenmoor::Talvane::Windows::Users {

/// One badge of a profile, in one of four levels or none, with a tooltip that tells how it was earned.
class UserProfileAward : public Component {
public:
    enum class AwardLevel { None, Bronze, Silver, Gold, Platinum };

    AwardLevel level = AwardLevel::None;
    Ref<Picture> icon;
    Ref<Picture> background;

    /// The highest level whose threshold the value reaches; below the first, none.
    static AwardLevel LevelOf(std::int64_t value, const std::array<std::int64_t, 4>& thresholds);

    void SetAward(AwardLevel value, std::string toolTip);
    void Reload();
};

/// The public face of a player: name, corporation, league, lifetime figures, awards and the bounty on their fleet, and
/// for another player the ways to write to them, put a bounty on them, challenge them or report them.
class UserProfileInfoView : public Component {
public:
    Ref<UsernameDisplay> username;
    Ref<AllianceNameDisplay> alliance;
    Ref<BaseTextDisplay> statsText;
    Ref<BaseTextDisplay> dateAdded;
    Ref<BaseTextDisplay> scoreText;
    Ref<Picture> leagueIcon;

    Ref<SceneObject> interactionContainer;
    Ref<InputElement> converstionButton;
    Ref<GenericButton> bountyButton;
    Ref<GenericButton> pvpButton;
    Ref<InputElement> reportButton;

    Ref<SceneObject> bountySpacer;
    Ref<SceneObject> bountyContainer;
    Ref<BaseTextDisplay> bountyAmount;

    Ref<UserProfileAward> oreCollectionAward;
    Ref<UserProfileAward> qualityCollectionAward;
    Ref<UserProfileAward> battlesCompleteAward;
    Ref<UserProfileAward> battleScoreAward;
    Ref<UserProfileAward> bountiesCompleteAward;
    Ref<UserProfileAward> dailyGoalsAward;
    Ref<UserProfileAward> growthAward;
    Ref<UserProfileAward> miningAward;

    /// The fifteen lines of lifetime figures.
    static std::string StatsText(const Stats& stats);

    void Show(const PlayerProfile& profile);

    static void SetOreReward(UserProfileAward& award, const PlayerProfile& profile);
    static void SetQualityReward(UserProfileAward& award, const PlayerProfile& profile);
    static void SetBattleReward(UserProfileAward& award, const PlayerProfile& profile);
    static void SetBattleScore(UserProfileAward& award, const PlayerProfile& profile);
    static void SetBountiesComplete(UserProfileAward& award, const PlayerProfile& profile);
    static void SetDailyGoals(UserProfileAward& award, const PlayerProfile& profile);
    static void SetMining(UserProfileAward& award, const PlayerProfile& profile);
    static void SetGrowth(UserProfileAward& award, const PlayerProfile& profile);

protected:
    void OnEnable() override;

private:
    void ConverstionButton_OnClick();
    void BountyButton_OnClick();
    void PvpButton_OnClick();
    void ReportButton_OnClick();
};

/// The player's recent replays of every kind, newest first, or a notice that none are shown.
class UserProfileReplayView : public Component {
public:
    Ref<SceneObject> loader;
    Ref<SceneObject> privateContainer;
    Ref<ReplayLeadeboardItem> replayItemTemplate;

    const std::vector<Ref<ReplayLeadeboardItem>>& Rows() const { return _replayList.All(); }

    void OnReplaysLoaded(const std::optional<ClientManager::ReplaysByCategory>& replays);
    void OnSelectReplay(const BattleReplayInfo& replay);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    UITemplateList<ReplayLeadeboardItem> _replayList;
};

/// One player's public profile and replays. The player shown and their profile outlast the popup, for the views that
/// open from it.
class UserProfilePopup : public Window {
public:
    static inline std::string UserId;
    /// Empty while loading, or when the profile could not be had.
    static inline Shared<PlayerProfile> Profile;

    Ref<SceneObject> loaderView;
    Ref<UserProfileInfoView> profileView;
    Ref<SceneObject> errorView;
    Ref<SceneObject> replayContent;
    Ref<UISubmenuButton> infoMenuButton;
    Ref<UISubmenuButton> replayMenuButton;

    void Load(const std::string& userId);
    void OnLoad(const ErrorText& error, const Shared<PlayerProfile>& profile);
    void SetLoading();
    void SetHighlight();

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void InfoMenuButton_OnClick();
    void ReplayMenuButton_OnClick();

    SingleViewController _views;
};

} // namespace Com::Brenmoor::Talvane::Windows::Users
