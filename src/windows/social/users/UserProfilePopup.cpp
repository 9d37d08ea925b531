/*
 * Takes one player's profile from request to screen. Opening the window leads to Load, which
 * records the id in the static UserId, empties the static Profile, puts up the loader and then
 * gets the profile from the local station or from the client manager. Both routes end in OnLoad,
 * which fills the info view or shows the error view. The replay view works on its own and asks for
 * its data when it is enabled. Both views read the player from UserId, so it has to be set before
 * a button is clicked or the replay view is enabled.
 */
#include "windows/social/users/UserProfilePopup.h"

#include "base/Culture.h"
#include "client/managers/StationManager.h"
#include "model/station/Station.h"
#include "ui/controls/GenericButton.h"
#include "ui/controls/ToolTip.h"
#include "ui/controls/UISubmenuButton.h"
#include "ui/input/InputElement.h"
#include "ui/items/AllianceNameDisplay.h"
#include "ui/layout/BehaviourExtensions.h"
#include "ui/render/Picture.h"
#include "ui/render/SpriteExtensions.h"
#include "ui/render/SpriteManager.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/text/TimestampText.h"
#include "ui/text/Translation.h"
#include "ui/text/UsernameDisplay.h"
#include "ui/windows/GameWindowController.h"
#include "windows/social/scores/ReplayLeadeboardItem.h"
#include "windows/social/users/BountyPlayerPopup.h"
#include "windows/social/users/ReportPlayerPopup.h"

#include <algorithm>

namespace Com::Brenmoor::Talvane {

namespace Windows::Users {

namespace {

using AwardLevel = UserProfileAward::AwardLevel;

// An unearned badge keeps its background in opaque black and its icon at a tenth of full opacity,
// so the shape still shows what could be earned.
constexpr Color Unearned{0, 0, 0, 1};
constexpr float UnearnedIconAlpha = 0.1F;

std::string N0(std::int64_t value) {
    return DisplayFormat("{0:N0}", value);
}

std::int64_t Stat(const PlayerProfile& profile, const std::string& key) {
    return profile.stats.GetStat(key);
}

// Formats the numbers with digit grouping and passes them to the translation under the names given
// in the pairs. Those names are therefore part of the contract with the translated text, which
// becomes the tooltip.
void Award(UserProfileAward& award, AwardLevel level, std::string_view token,
           const std::vector<std::pair<std::string, std::int64_t>>& variables) {
    Translation::Variables values;
    for (const auto& [name, value] : variables) {
        values.emplace(name, N0(value));
    }
    award.SetAward(level, Translation::TranslateString(token, values));
}

// For awards that rest on a single figure: the same value picks the level and appears in the
// tooltip as "total".
void AwardOf(UserProfileAward& award, const PlayerProfile& profile, const std::string& key,
             const std::array<std::int64_t, 4>& thresholds, std::string_view token) {
    const std::int64_t value = Stat(profile, key);
    Award(award, UserProfileAward::LevelOf(value, thresholds), token, {{"total", value}});
}

} // namespace

UserProfileAward::AwardLevel UserProfileAward::LevelOf(std::int64_t value,
                                                       const std::array<std::int64_t, 4>& thresholds) {
    // The number of thresholds reached is itself the level, which works because the enum runs from
    // None at 0 to Platinum at 4. With the ore thresholds 5,000, 100,000, 2,000,000 and
    // 100,000,000, a value of 150,000 reaches two and gives Silver. A value equal to a threshold
    // counts as reaching it.
    const auto reached =
        std::ranges::count_if(thresholds, [value](std::int64_t threshold) { return value >= threshold; });
    return static_cast<AwardLevel>(reached);
}

// The level is stored before Reload, which reads it to pick sprite and colours. The tooltip
// component is reused if the object already has one, so repeated calls replace the message instead
// of stacking components.
void UserProfileAward::SetAward(AwardLevel value, std::string toolTip) {
    level = value;
    Object().GetOrAdd<ToolTipButton>().message = std::move(toolTip);
    Reload();
}

void UserProfileAward::Reload() {
    // Indexed by the level's enum value, so the order must follow AwardLevel and a new level needs
    // an entry here. None borrows the bronze background, which is then blacked out below.
    const char* const names[] = {"Bronze", "Bronze", "Silver", "Gold", "Platinum"};
    background->SetSprite(
        SpriteManager::GetPlayerAwardSprite(std::string("PlayerAward_Background_") + names[static_cast<int>(level)]));
    const bool isEarned = level != AwardLevel::None;
    background->SetColor(isEarned ? Color::White() : Unearned);
    icon->SetColor({1, 1, 1, isEarned ? 1 : UnearnedIconAlpha});
}

std::string UserProfileInfoView::StatsText(const Stats& stats) {
    // The order here is the order of the lines on screen. Each key serves twice, as the name of
    // the stat and as the end of the translation token: "bw" reads that stat and is labelled by
    // "{T:UserProfile_Stat_bw}". A key changed here needs a translation to match.
    static constexpr const char* Keys[] = {"boC", "bt",  "bw",  "toto", "bl",  "scr", "umo", "ump",
                                           "umh", "umx", "ubc", "ubp",  "ubr", "cdo", "cdp"};
    std::string text;
    for (const char* key : Keys) {
        // The break goes in front of a line once there is text before it, so the result has no
        // trailing newline.
        if (!text.empty()) {
            text += '\n';
        }
        text +=
            Translation::TranslateString(std::string("{T:UserProfile_Stat_") + key + "}", "n", N0(stats.GetStat(key)));
    }
    return text;
}

void UserProfileInfoView::Show(const PlayerProfile& profile) {
    // On the player's own profile the mail, bounty, duel and report buttons disappear together, as
    // they share this container.
    interactionContainer->SetActive(profile._id != ClientManager::Username());
    username->Set(profile._id, profile.moderationLevel);
    dateAdded->SetText(Translation::TranslateString(
        "{T:UserProfile_Joined}", "time", TimestampText::Get(TimestampText::DisplayMode::TimeAgo, profile.dateAdded)));
    alliance->Set(profile.corporationId);
    scoreText->SetText(N0(profile.score));
    SpriteExtensions::SetLeagueIconSmall(*leagueIcon, profile.League());
    statsText->SetText(StatsText(profile.stats));

    SetOreReward(*oreCollectionAward, profile);
    SetQualityReward(*qualityCollectionAward, profile);
    SetBattleReward(*battlesCompleteAward, profile);
    SetBattleScore(*battleScoreAward, profile);
    SetBountiesComplete(*bountiesCompleteAward, profile);
    SetDailyGoals(*dailyGoalsAward, profile);
    SetMining(*miningAward, profile);
    SetGrowth(*growthAward, profile);

    bountyAmount->SetText(N0(profile.fleetBounty));
    // Divider and amount are hidden together when there is no bounty, so no stray line or zero is
    // left in the column.
    bountySpacer->SetActive(profile.fleetBounty != 0);
    bountyContainer->SetActive(profile.fleetBounty != 0);
    // The profile's tutorial may point into the page as soon as it is shown, before a frame has laid it out.
    BehaviourExtensions::ForceChildContentSizeFitterUpdates(this);
    bountyButton->SetEnabled();
}

void UserProfileInfoView::SetOreReward(UserProfileAward& award, const PlayerProfile& profile) {
    AwardOf(award, profile, Stats::TotalOre, {5'000, 100'000, 2'000'000, 100'000'000}, "{T:UserProfile_Award_Ore}");
}

// Unlike the summed awards, each quality is judged alone and lower ones do not add up. Nine
// legendary, nine masterpiece and ten good items give Bronze, while ten legendary items give
// Platinum by themselves. Common items appear in the tooltip but have no effect on the level.
void UserProfileInfoView::SetQualityReward(UserProfileAward& award, const PlayerProfile& profile) {
    constexpr std::int64_t Enough = 10;
    const std::int64_t legendary = Stat(profile, Stats::ItemsCollectedLegendary);
    const std::int64_t master = Stat(profile, Stats::ItemsCollectedMasterpiece);
    const std::int64_t excellent = Stat(profile, Stats::ItemsCollectedExcellent);
    const std::int64_t good = Stat(profile, Stats::ItemsCollectedGood);
    // From the top down: ten of the best quality are enough, whatever the other counts.
    const AwardLevel level = legendary >= Enough   ? AwardLevel::Platinum
                             : master >= Enough    ? AwardLevel::Gold
                             : excellent >= Enough ? AwardLevel::Silver
                             : good >= Enough      ? AwardLevel::Bronze
                                                   : AwardLevel::None;
    Award(award, level, "{T:UserProfile_Award_ItemQuality}",
          {{"legendary", legendary},
           {"master", master},
           {"excellent", excellent},
           {"good", good},
           {"common", Stat(profile, Stats::ItemsCollectedCommon)}});
}

// The level depends on the battles fought, not on their outcome: 99 battles are Bronze and 100 are
// Silver, however many were won. Wins and losses are there for the tooltip.
void UserProfileInfoView::SetBattleReward(UserProfileAward& award, const PlayerProfile& profile) {
    const std::int64_t total = Stat(profile, Stats::TotalBattles);
    Award(award, UserProfileAward::LevelOf(total, {10, 100, 500, 1'500}), "{T:UserProfile_Award_TotalBattles}",
          {{"total", total}, {"won", Stat(profile, Stats::BattlesWon)}, {"lost", Stat(profile, Stats::BattlesLost)}});
}

void UserProfileInfoView::SetBattleScore(UserProfileAward& award, const PlayerProfile& profile) {
    AwardOf(award, profile, Stats::HighestBattleScore, {100, 500, 1'000, 2'000}, "{T:UserProfile_Award_HighestBattle}");
}

void UserProfileInfoView::SetBountiesComplete(UserProfileAward& award, const PlayerProfile& profile) {
    AwardOf(award, profile, Stats::BountysComplete, {3, 10, 150, 300}, "{T:UserProfile_Award_BountiesComplete}");
}

void UserProfileInfoView::SetDailyGoals(UserProfileAward& award, const PlayerProfile& profile) {
    AwardOf(award, profile, Stats::DailyMissionsCollectedDailyGoals, {3, 10, 50, 100},
            "{T:UserProfile_Award_DailyGoals}");
}

// The four resources count equally towards one sum. 30,000 ore and 25,000 pyrite make 55,000 and
// so Bronze, though neither alone reaches 50,000. The tooltip still lists them separately.
void UserProfileInfoView::SetMining(UserProfileAward& award, const PlayerProfile& profile) {
    const std::int64_t ore = Stat(profile, Stats::TotalOreMined);
    const std::int64_t pyrite = Stat(profile, Stats::TotalPyriteMined);
    const std::int64_t helium = Stat(profile, Stats::TotalHelium3Mined);
    const std::int64_t oxilium = Stat(profile, Stats::TotalOxilliumMined);
    Award(award, UserProfileAward::LevelOf(ore + pyrite + helium + oxilium, {50'000, 100'000, 500'000, 1'000'000}),
          "{T:UserProfile_Award_Mining}", {{"ore", ore}, {"pyrite", pyrite}, {"helium", helium}, {"oxilium", oxilium}});
}

// Donated ore and pyrite are added one for one: 600,000 and 400,000 make exactly 1,000,000, which
// is enough for Bronze.
void UserProfileInfoView::SetGrowth(UserProfileAward& award, const PlayerProfile& profile) {
    const std::int64_t ore = Stat(profile, Stats::CorpDonatedOre);
    const std::int64_t pyrite = Stat(profile, Stats::CorpDonatedPyrite);
    Award(award, UserProfileAward::LevelOf(ore + pyrite, {1'000'000, 10'000'000, 50'000'000, 100'000'000}),
          "{T:UserProfile_Award_Growth}", {{"ore", ore}, {"pyrite", pyrite}});
}

void UserProfileInfoView::OnEnable() {
    // The mail and report buttons are plain input elements whose click event passes two arguments.
    // The handlers take none, hence the lambdas here and for the report button below.
    WhileEnabled(converstionButton->OnClick, [this](auto&, auto&) { ConverstionButton_OnClick(); });
    WhileEnabled(bountyButton->OnClick, &UserProfileInfoView::BountyButton_OnClick);
    WhileEnabled(pvpButton->OnClick, &UserProfileInfoView::PvpButton_OnClick);
    WhileEnabled(reportButton->OnClick, [this](auto&, auto&) { ReportButton_OnClick(); });
}

void UserProfileInfoView::ConverstionButton_OnClick() {
    GameWindowController::OpenMail(UserProfilePopup::UserId);
}

void UserProfileInfoView::BountyButton_OnClick() {
    // A local copy fixes the player at the moment of the click, even if the shared UserId changes
    // while the window opens. The lambda refers to this local, so it has to run before the method
    // returns.
    const std::string id = UserProfilePopup::UserId;
    GameWindowController::FillAndOpenWindow<BountyPlayerPopup>([&](BountyPlayerPopup& popup) { popup.Set(id); });
}

void UserProfileInfoView::PvpButton_OnClick() {
    GameWindowController::OpenPvPChallenge(UserProfilePopup::UserId);
}

void UserProfileInfoView::ReportButton_OnClick() {
    const std::string id = UserProfilePopup::UserId;
    GameWindowController::FillAndOpenWindow<ReportPlayerPopup>([&](ReportPlayerPopup& popup) { popup.Set(id); });
}

void UserProfileReplayView::OnCreate() {
    _replayList = UITemplateList(replayItemTemplate);
}

// Runs when the replays tab brings this view up. It returns to the loading state and asks again
// each time, since OnDisable has dropped the earlier rows.
void UserProfileReplayView::OnEnable() {
    loader->SetActive(true);
    privateContainer->SetActive(false);
    _replayList.Clear();
    ClientManager::GetRecentPlayerReplays(UserProfilePopup::UserId,
                                          IfEnabled(this, &UserProfileReplayView::OnReplaysLoaded));
}

void UserProfileReplayView::OnDisable() {
    _replayList.Clear();
}

// No answer and an answer without replays end the same way: the merged list stays empty and the
// notice is shown.
void UserProfileReplayView::OnReplaysLoaded(const std::optional<ClientManager::ReplaysByCategory>& replays) {
    loader->SetActive(false);
    ClientManager::Replays merged;
    if (replays) {
        for (const auto& [category, list] : *replays) {
            merged.insert(merged.end(), list.begin(), list.end());
        }
    }
    privateContainer->SetActive(merged.empty());
    _replayList.Clear(static_cast<int>(merged.size()));
    // Merging leaves the replays grouped by category, so they are sorted by start time, latest
    // first. The sort is stable: two replays with the same start keep the order in which they were
    // merged.
    std::ranges::stable_sort(merged, std::greater{},
                             [](const Shared<BattleReplayInfo>& replay) { return replay->startAt; });
    for (const Shared<BattleReplayInfo>& replay : merged) {
        const Ref<ReplayLeadeboardItem> row = _replayList.Add();
        row->OnSelected.Add(this, &UserProfileReplayView::OnSelectReplay);
        row->Set(*replay);
        // The argument is the number of rows so far, so it grows by one from row to row.
        row->FadeIn(_replayList.All().size());
    }
}

void UserProfileReplayView::OnSelectReplay(const BattleReplayInfo& replay) {
    GameWindowController::LoadBatleReplay(replay);
}

void UserProfilePopup::OnCreate() {
    _views = SingleViewController(loaderView, profileView, errorView, replayContent);
}

void UserProfilePopup::OnEnable() {
    Window::OnEnable();
    SetTitle("{T:Title_UserProfile}");
    WhileEnabled(infoMenuButton->OnClick, &UserProfilePopup::InfoMenuButton_OnClick);
    WhileEnabled(replayMenuButton->OnClick, &UserProfilePopup::ReplayMenuButton_OnClick);
    SetLoading();
}

// Also called when the window is enabled, so it starts on the loader rather than on the view last
// shown.
void UserProfilePopup::SetLoading() {
    _views.Show(loaderView);
    SetHighlight();
}

void UserProfilePopup::Load(const std::string& userId) {
    UserId = userId;
    // Emptied before the request, so the tabs ignore clicks until the new profile arrives and the
    // previous player's data is not taken for it.
    Profile = {};
    SetLoading();
    // The player's own profile is built from the station already in memory and shown at once,
    // without a request. If no station is loaded, even the own profile is requested like any
    // other.
    if (userId == ClientManager::Username() && StationManager::station) {
        OnLoad(std::nullopt, MakeShared<PlayerProfile>(PlayerProfile::From(*StationManager::station)));
        return;
    }
    ClientManager::GetPlayerProfile(userId, IfAlive(this, &UserProfilePopup::OnLoad));
}

// The error text is not used: the absence of a profile is what leads to the error view.
void UserProfilePopup::OnLoad(const ErrorText&, const Shared<PlayerProfile>& profile) {
    if (profile) {
        // A later opening may have asked for somebody else.
        if (profile->_id != UserId) {
            // Leaves the window as it is: on the loader if the newer answer is still due, or on
            // the newer profile if that came first.
            return;
        }
        Profile = profile;
        profileView->Show(*profile);
        _views.Show(profileView);
    } else {
        _views.Show(errorView);
    }
    SetHighlight();
}

// Reads the highlights off the views' active flags, so it must come after the call that switches
// views. While the loader or the error view is up, neither tab is highlighted.
void UserProfilePopup::SetHighlight() {
    infoMenuButton->SetHighlightOrEnabled(profileView->Object().IsActiveSelf());
    replayMenuButton->SetHighlightOrEnabled(replayContent->IsActiveSelf());
}

void UserProfilePopup::InfoMenuButton_OnClick() {
    // Without a profile a click is ignored, which keeps the loader from being replaced by an
    // unfilled page.
    if (Profile) {
        _views.Show(profileView);
        SetHighlight();
    }
}

void UserProfilePopup::ReplayMenuButton_OnClick() {
    if (Profile) {
        // Activating this object also enables the replay view in it, and that starts the replay
        // request.
        _views.Show(replayContent);
        SetHighlight();
    }
}

} // namespace Windows::Users

void GameWindowController::OpenUserProfile(const std::string& userId) {
    // Load resets the window itself, so it can be called again for another player.
    LoadAndOpenWindow<Windows::Users::UserProfilePopup>()->Load(userId);
}

} // namespace Com::Brenmoor::Talvane
