/*
 * Draws the daily goal, the daily drop and the major reward from the station's daily missions, and
 * asks the server for newer data when what is held is too old. The reload state is static, so all
 * instances share one timer and one pending request. Each panel redraws itself completely on
 * enable, on a station update and every second, so no panel keeps derived state of its own.
 * Collect buttons only send a request, and its reply is shown by ShowCollected if the panel is
 * still enabled.
 */
#include "windows/social/missions/DailyMissionsView.h"

#include "base/Culture.h"
#include "base/EnumNames.h"
#include "base/Numbers.h"
#include "client/ClientManager.h"
#include "client/managers/StationManager.h"
#include "client/requests/MissionRequests.h"
#include "model/codex/CodexDefinition.h"
#include "model/codex/DailyGoalDefinition.h"
#include "model/social/ReferralStatus.h"
#include "model/station/Station.h"
#include "ui/controls/GenericButton.h"
#include "ui/controls/ProgressBars.h"
#include "ui/items/ItemDisplay.h"
#include "ui/layout/BehaviourExtensions.h"
#include "ui/render/Picture.h"
#include "ui/render/SpriteExtensions.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/text/TimestampText.h"
#include "ui/text/Translation.h"
#include "ui/windows/GameWindowController.h"
#include "ui/windows/GenericPopup.h"

namespace Com::Brenmoor::Talvane::Windows::Missions {
namespace {

// The first interval is for routine reloads. The second applies when the daily missions themselves
// call for a reload, and it spaces out repeated requests if they go on doing so.
constexpr TimeSpan ReloadInterval = TimeSpan::FromHours(1);
constexpr TimeSpan StaleReloadInterval = TimeSpan::FromSeconds(30);

/// The goal's part of a text: "{T:DailyMissions_CollectOreDesc}". Empty for a goal that the codex does not know.
std::string GoalText(const DailyMissions& daily, std::string_view suffix) {
    if (!daily.CurrentGoal()) {
        return "";
    }
    return "{T:DailyMissions_" + EnumName(daily.DailyMissionType()) + std::string(suffix) + "}";
}

/// Shows nothing for an item that the codex does not know.
void ShowReward(ItemDisplay& display, const std::optional<InventoryItem>& reward) {
    // A missing reward, an empty id and an unknown id all end in the same blank display.
    if (!reward || reward->_id.empty() || !CodexDefinition::GetItemDefinition(reward->_id)) {
        display.SetNone();
    } else {
        display.Set(*reward);
    }
}

/// A requirement of nothing is met in full.
float Fraction(int progress, int requirement) {
    // The test also keeps a zero requirement from being used as a divisor.
    return requirement <= 0 ? 1 : Ratio(progress, requirement);
}

} // namespace

// Called every second, so it must be cheap and must not send twice. With the last reload 40
// seconds ago, it sends if the missions require a reload, since 40 is more than 30, and otherwise
// waits until more than an hour has passed. The readiness test comes first because the station is
// dereferenced below.
void DailyMissionsView::RefreshIfRequired() {
    if (!StationManager::IsReadyForGameView() || isLoading) {
        return;
    }
    const TimeSpan sinceReload = DateTime::UtcNow() - lastReload;
    if (sinceReload > ReloadInterval ||
        (StationManager::station->dailyMissions.RequiresReload() && sinceReload > StaleReloadInterval)) {
        Refresh();
    }
}

void DailyMissionsView::Forget() {
    // The minimum date makes the next check find the data overdue, whatever the interval.
    lastReload = DateTime::MinValue();
    isLoaded = false;
    isLoading = false;
}

void DailyMissionsView::Refresh() {
    // Stamped when sending, not when answered, so the intervals count from the request.
    lastReload = DateTime::UtcNow();
    isLoading = true;
    // The callback ignores its arguments, so an answer of any kind ends the loading state. It
    // captures nothing, as it touches static fields only, and so does not depend on a view that
    // still exists.
    ClientManager::Send(DailyMissionsRefreshRequest{}, [](auto&&...) {
        isLoaded = true;
        isLoading = false;
    });
}

void DailyMissionsView::OnEnable() {
    GameEventBehaviour::OnEnable();
    OnStationUpdated();
}

void DailyMissionsView::OnStationUpdated() {
    SecondTick();
    // Asked again on each station update. A reply without a status leaves the share panel as it
    // was.
    ClientManager::GetReferralStatus(IfEnabled(this, [this](const ErrorText&, const Shared<ReferralStatus>& status) {
        if (status) {
            ShowReward(*shareReward, status->reward);
            shareContainer->SetActive(true);
        }
    }));
}

void DailyMissionsView::SecondTick() {
    RefreshIfRequired();
    loader->SetActive(!isLoaded);
    container->SetActive(isLoaded);
    // Sent last, because switching the loader and the container can change the size of the layout.
    BehaviourExtensions::SendAlignEventUpwards(this);
}

// The goal is tested before its requirement is asked for. The 0 returned otherwise makes Fraction
// give a full bar.
int GoalRequirement(const DailyMissions& daily, LeagueClass league) {
    return daily.CurrentGoal() ? daily.GetGoalRequirement(league) : 0;
}

std::optional<InventoryItem> GoalReward(const DailyMissions& daily, LeagueClass league) {
    return daily.CurrentGoal() ? std::optional(daily.GetGoalReward(league)) : std::nullopt;
}

DateTime NextLocalMidnight() {
    // The day is added to the local date before the conversion. At 21:30 on a Monday in a zone two
    // hours ahead of UTC, the date gives Monday 00:00, a day more gives Tuesday 00:00, and the
    // result is Monday 22:00 UTC. At midnight sharp the result is the following midnight, not the
    // present one.
    return DateTime::Now().Date().AddDays(1).ToUniversalTime();
}

void ShowCollected(const ErrorText& error, const std::optional<Inventory>& rewards) {
    // Unlike the claim of a pending reward, any error that is present counts as a refusal here,
    // even one without text.
    if (error) {
        GenericPopup::OpenGenericError(*error);
    } else {
        GameWindowController::OpenItemRewardsPopup(rewards.value_or(Inventory()));
    }
}

void DailyMissionView::OnEnable() {
    GameEventBehaviour::OnEnable();
    WhileEnabled(collectButton->OnClick, [this] {
        ClientManager::CollectDailyMission(IfEnabled(this, [](auto&&... reply) { ShowCollected(reply...); }));
    });
    SecondTick();
}

void DailyMissionView::SecondTick() {
    // Enabling the view ticks at once, which may be before there is a station.
    if (!station) {
        return;
    }
    const DailyMissions& daily = station->dailyMissions;
    const LeagueClass league = station->League();
    ShowReward(*missionReward, GoalReward(daily, league));
    missionTimer->SetText(Translation::TranslateString(
        "{T:DailyMissions_TimeLeft}", "time",
        TimestampText::Get(TimestampText::DisplayMode::TimeUntilHMS, NextLocalMidnight())));
    const int requirement = GoalRequirement(daily, league);
    // Progress beyond the goal is capped in the text: 14 of 10 reads 10/10. The inner maximum
    // keeps a negative requirement from becoming the cap.
    missionProgress->SetText(
        DisplayFormat("{0:N0}/{1:N0}", std::min(daily.goalProgress, std::max(requirement, 0)), requirement));
    missionProgressBar->value = Fraction(daily.goalProgress, requirement);
    missionDescription->SetText(GoalText(daily, "Desc"));
    missionSubTitle->SetText(GoalText(daily, "SubTitle"));
    SpriteExtensions::SetLeagueIconSmall(leagueIcon, league);
    leagueName->SetText("{T:League_" + EnumName(league) + "}");
    waitingContainer->SetActive(!daily.goalActive);
    // The goal is tested first, so an unknown one can never be collected. The progress container
    // needs an active goal that is not yet collectable, so it never shows together with either of
    // the other two.
    const bool canCollect = daily.CurrentGoal() && daily.CanCollectGoal(DateTime::Now(), league);
    collectContainer->SetActive(canCollect);
    progressContainer->SetActive(daily.goalActive && !canCollect);
}

void DailyRewardView::OnEnable() {
    GameEventBehaviour::OnEnable();
    WhileEnabled(collectButton->OnClick, [this] {
        ClientManager::CollectDailyMissionsDrop(IfEnabled(this, [](auto&&... reply) { ShowCollected(reply...); }));
    });
    SecondTick();
}

void DailyRewardView::SecondTick() {
    if (!station) {
        return;
    }
    const DailyMissions& daily = station->dailyMissions;
    // Judged by local time, in keeping with the timer below, which runs to the local midnight.
    const bool canCollect = daily.CanCollectDrop(DateTime::Now());
    collectContainer->SetActive(canCollect);
    pendingContainer->SetActive(!canCollect);
    dropTimer->Set(NextLocalMidnight());
    ShowReward(*dropReward, daily.GetDropReward(station->League()));
}

void DailyMajorRewardView::OnEnable() {
    GameEventBehaviour::OnEnable();
    WhileEnabled(collectButton->OnClick, [this] {
        ClientManager::CollectDailyMissionMajor(IfEnabled(this, [](auto&&... reply) { ShowCollected(reply...); }));
    });
    SecondTick();
}

void DailyMajorRewardView::SecondTick() {
    if (!station) {
        return;
    }
    const DailyMissions& daily = station->dailyMissions;
    ShowReward(*majorReward, daily.GetMajorReward());
    const int requirement = CodexDefinition::MissionMajorRewardRequirement();
    // Capped like the daily goal: 7 of 5 reads 5/5.
    majorProgress->SetText(DisplayFormat("{0:N0}/{1}", std::min(requirement, daily.majorProgress), requirement));
    majorProgressBar->value = Fraction(daily.majorProgress, requirement);
    const bool canCollect = daily.CanCollectMajor();
    collectContainer->SetActive(canCollect);
    pendingContainer->SetActive(!canCollect);
}

} // namespace Com::Brenmoor::Talvane::Windows::Missions
