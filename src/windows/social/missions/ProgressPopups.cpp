/*
 * Runs the popups that count a percentage up from its old value to its new one and release a
 * reward at 100. A subclass's Set stores the notification, fills in name and reward and calls
 * Restart; OnUpdate then advances the count, and Refresh unlocks once it is full. The reward is
 * requested in OnDisable through the subclass's Collect, not by the button, which merely closes
 * the popup.
 */
#include "windows/social/missions/ProgressPopups.h"

#include "windows/social/missions/DailyMissionsView.h"

#include "base/Culture.h"
#include "base/EnumNames.h"
#include "base/Numbers.h"
#include "client/ClientManager.h"
#include "client/managers/StationManager.h"
#include "engine/scene/Time.h"
#include "model/codex/AchievementDefinition.h"
#include "model/codex/CodexDefinition.h"
#include "model/station/Station.h"
#include "ui/controls/GenericButton.h"
#include "ui/items/ItemDisplay.h"
#include "ui/render/DGenericTween.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/windows/GameWindowController.h"
#include "ui/windows/WindowController.h"
#include "views/WorldController.h"
#include "windows/social/news/NewsWindow.h"

namespace Com::Brenmoor::Talvane {

namespace Windows::Missions {
namespace {

constexpr int Complete = 100;
constexpr float TweenSeconds = 1;

} // namespace

// Moves in a straight line from From to To: from 40 to 70 at progress 0.5 gives 55. Fractions are
// cut off, so a number appears only once it is fully reached, and the result never exceeds the
// larger end.
int ProgressPopup::Shown() const {
    const double shown = From() + static_cast<double>(To() - From()) * progress;
    return std::min(SaturatingCast(std::trunc(shown)), std::max(To(), From()));
}

void ProgressPopup::Refresh() {
    // The count may pass 100 between two frames, and is held there.
    const int shown = std::min(Shown(), Complete);
    percentLabel->SetText(DisplayFormat("{0:N0}%", shown));
    RefreshCount(shown);
    // The flag makes the unlock happen once, although Refresh runs on every update while the count
    // stays at 100.
    if (shown >= Complete && !unlocked) {
        unlocked = true;
        OnUnlocked();
    }
}

void ProgressPopup::OnEnable() {
    GameEventWindow::OnEnable();
    WhileEnabled(actionButton->OnClick, [this] { Close(); });
}

// Progress grows by the seconds passed and stops at 1, so any count takes one second, however far
// it has to go.
void ProgressPopup::OnUpdate() {
    progress = Clamp01(progress + Time::UnscaledDelta());
    Refresh();
}

void ProgressPopup::OnDisable() {
    // The flag is cleared in the same step that tests it, so disabling the popup again does not
    // collect twice. A popup that never reached 100 collects nothing.
    GameEventWindow::OnDisable();
    // The back button hides the popup without closing it, so this is the one step that every way out passes.
    if (std::exchange(unlocked, false)) {
        Collect();
    }
}

// Has to come last in Set, because the refresh already reads From and To. At progress 0 it shows
// From, and if that is 100 the reward unlocks right here.
void ProgressPopup::Restart() {
    progress = 0;
    unlocked = false;
    Refresh();
}

void ProgressPopup::OnUnlocked() {
    buttonLabel->SetText("{T:Missions_ProgressCollect}");
    SceneObject& container = *rewardContainer;
    // The slide scales whatever offset the container has at this moment, so it ends at local zero:
    // at eased 0.25 three quarters of the offset remain.
    const Vector3 start = container.LocalPosition();
    DGenericTween::Create(
        container,
        [container = Ref(&container), start](float eased) { container->SetLocalPosition(start * (1 - eased)); },
        TweenSeconds, DGenericTween::Easing::EASEOUTSINE);
    DGenericTween::Create(
        percentLabel->Object(),
        [label = percentLabel](float eased) {
            // All four channels fall together, so the percentage fades out as the reward moves in.
            const float fade = 1 - eased;
            label->SetColor(Color(fade, fade, fade, fade));
        },
        TweenSeconds, DGenericTween::Easing::EASEOUTSINE);
}

// The answer to a collect request can arrive when the player is already elsewhere. Both Collect
// callbacks ask this first and open no windows over a battle or another window; the request itself
// has been made by then.
bool ProgressPopup::IsScreenFree() {
    return !WorldController::IsViewingBattle() && WindowController::IsAllClear() &&
           StationManager::IsReadyForGameView();
}

// An achievement missing from the codex gets an empty name, and a missing achievement or reward
// item leaves the tile empty, but the count still runs.
void AchievementProgressPopup::Set(const AchievementProgressUpNotification& notification) {
    achievementProgress = notification;
    const Shared<AchievementDefinition> achievement =
        CodexDefinition::GetAchievementDefinition(notification.achievement_id);
    nameLabel->SetText(achievement ? achievement->title : "");
    if (achievement && CodexDefinition::GetItemDefinition(notification.reward._id)) {
        rewardDisplay->Set(notification.reward);
    } else {
        rewardDisplay->SetNone();
    }
    Restart();
}

void AchievementProgressPopup::OnUnlocked() {
    ProgressPopup::OnUnlocked();
    SceneObject& display = rewardDisplay->Object();
    const Vector3 start = display.LocalScale();
    // The tile grows to 1.2 times its size. This easing runs past 1 before it settles, and the
    // clamp holds the scale at 1.2 during that stretch.
    DGenericTween::Create(
        display,
        [display = Ref(&display), start](float eased) { display->SetLocalScale(start * (1 + 0.2F * Clamp01(eased))); },
        TweenSeconds, DGenericTween::Easing::EASEOUTBACK);
}

void AchievementProgressPopup::Collect() {
    // The callback captures nothing from the popup, so it does not depend on the popup still being
    // there when the answer comes.
    ClientManager::CollectAchievement(achievementProgress.achievement_id, [](const ClientManager::Rewards& rewards) {
        if (IsScreenFree()) {
            // The achievements are a page of the news window.
            GameWindowController::OpenNews()->ViewStats();
            GameWindowController::OpenItemRewardsPopup(rewards.value_or(Inventory()));
        }
    });
}

// Needs the station to be present: the reward and the name come from its daily missions and
// league, not from the notification.
void DailyGoalProgressPopup::Set(const DailyGoalProgressNotification& notification) {
    dailyGoalProgress = notification;
    const DailyMissions& daily = StationManager::station->dailyMissions;
    const std::optional<InventoryItem> reward = GoalReward(daily, StationManager::station->League());
    if (reward && CodexDefinition::GetItemDefinition(reward->_id)) {
        rewardDisplay->Set(*reward);
    } else {
        rewardDisplay->SetNone();
    }
    // The key is built from the enum name, so a type named X needs a text called
    // DailyMissions_XSubTitle. Without a current goal the name is empty.
    nameLabel->SetText(daily.CurrentGoal() ? "{T:DailyMissions_" + EnumName(daily.DailyMissionType()) + "SubTitle}"
                                           : "");
    Restart();
}

void DailyGoalProgressPopup::RefreshCount(int shown) {
    if (!StationManager::station) {
        return;
    }
    const DailyMissions& daily = StationManager::station->dailyMissions;
    const int requirement = GoalRequirement(daily, StationManager::station->League());
    // While counting, the figure is worked back from the percentage: 50 percent of a requirement
    // of 40 shows 20. At 100 the station's real progress is shown instead.
    const int count = shown >= Complete ? daily.goalProgress : SaturatingCast(shown * 0.01 * requirement);
    countLabel->SetText(DisplayFormat("{0:N0}/{1:N0}", count, requirement));
}

// The goals tab is opened before the rewards popup, so the rewards come up over it. An answer
// without rewards is passed on as an empty inventory.
void DailyGoalProgressPopup::Collect() {
    ClientManager::CollectDailyMission([](const ErrorText&, const ClientManager::Rewards& rewards) {
        if (IsScreenFree()) {
            GameWindowController::OpenDailyMissions();
            GameWindowController::OpenItemRewardsPopup(rewards.value_or(Inventory()));
        }
    });
}

} // namespace Windows::Missions

// The popup is filled through Set, which also restarts the count, so each notification begins its
// own run from the old value.
void GameWindowController::OpenAchievementProgress(const AchievementProgressUpNotification& progress) {
    FillAndOpenWindow<Windows::Missions::AchievementProgressPopup>([&](auto& popup) { popup.Set(progress); });
}

void GameWindowController::OpenDailyGoalProgress(const DailyGoalProgressNotification& progress) {
    FillAndOpenWindow<Windows::Missions::DailyGoalProgressPopup>([&](auto& popup) { popup.Set(progress); });
}

} // namespace Com::Brenmoor::Talvane
