/*
 * Answers what the menu's pips ask by reading the station and the news afresh at each call, and
 * keeps the popups that wait to be shown. Most of the questions go through `ReadyStation`, whose
 * null turns them off until the game view is ready. Progress passes `ReachesNewQuarter` before it
 * is stored, and each kind of popup has a single slot.
 */
#include "client/managers/NotificationFlags.h"

#include "client/managers/NewsManager.h"
#include "client/managers/StationManager.h"
#include "model/station/Station.h"

#include <algorithm>
#include <array>

namespace Com::Brenmoor::Talvane {

namespace {

bool ReachesNewQuarter(int oldProgress, int newProgress) {
    // The old value must lie below a mark and the new one on or above it: 20 to 30 passes 25 and
    // counts, 25 to 40 does not, and 40 to 80 passes two marks but still answers once. Falling
    // progress never counts.
    return std::ranges::any_of(std::array{25, 50, 75, 100},
                               [=](int mark) { return oldProgress < mark && mark <= newProgress; });
}

// The pointer is meant for use within the call, as the station remains with `StationManager`.
const Station* ReadyStation() {
    return StationManager::IsReadyForGameView() ? StationManager::station.Get() : nullptr;
}

} // namespace

bool NotificationFlags::HasDailyDrop() {
    const Station* station = ReadyStation();
    return station && station->dailyMissions.CanCollectDrop(DateTime::Now());
}

bool NotificationFlags::HasDailyGoalComplete() {
    const Station* station = ReadyStation();
    // A goal that the codex does not know can be neither measured nor collected.
    return station && station->dailyMissions.CurrentGoal() &&
           station->dailyMissions.CanCollectGoal(DateTime::Now(), station->League());
}

bool NotificationFlags::HasMajorGoalComplete() {
    const Station* station = ReadyStation();
    return station && station->dailyMissions.CanCollectMajor();
}

bool NotificationFlags::HasCompletedMission() {
    const Station* station = ReadyStation();
    return station && station->missions.complete;
}

bool NotificationFlags::HasAnyMissionAlert() {
    const Station* station = ReadyStation();
    return station && (HasDailyDrop() || HasDailyGoalComplete() || HasMajorGoalComplete() || HasCompletedMission() ||
                       station->dailyMissions.RequiresReload());
}

bool NotificationFlags::HasNewsAlert() {
    // The news needs no station; the test only holds the pip back until the game view is ready.
    return ReadyStation() && NewsManager::HasNews();
}

int NotificationFlags::CompletedAchievementCount() {
    return StationManager::CompletedAchievements();
}

int NotificationFlags::CrateCount() {
    return ReadyStation() ? StationManager::UnopenedCrates() : 0;
}

void NotificationFlags::AddDailyGoalProgress(int oldProgress, int newProgress) {
    if (ReachesNewQuarter(oldProgress, newProgress)) {
        // A later step replaces one still waiting: after 20 to 30, a step from 30 to 55 leaves
        // only the latter to be shown.
        DailyGoalProgress = {oldProgress, newProgress};
    }
}

void NotificationFlags::AddAchievementProgress(const std::string& achievementId, int oldProgress, int newProgress,
                                               const std::string& reward) {
    // With 80 waiting, a step from 40 to 75 is dropped although it reaches new quarters. A step
    // from 60 to 80 replaces it, since a tie goes to the newcomer.
    const bool isOutranked = AchievementProgress && AchievementProgress->newProgress > newProgress;
    if (!isOutranked && ReachesNewQuarter(oldProgress, newProgress)) {
        AchievementProgress = {achievementId, oldProgress, newProgress, {reward, 1}};
    }
}

void NotificationFlags::Forget() {
    // Each badge is listed by hand, so a new one must be added here or it would outlive the run.
    for (FlagItem* flag :
         {&RoadmapUpdateFlag, &EventActiveFlag, &SaleItemFlag, &SalePromotionItemFlag, &CorporationProjectFlag,
          &CorporationDiplomacyFlag, &CorporationMembersFlag, &FeedPersonalFlag, &FeedCorporationFlag}) {
        *flag = FlagItem();
    }
    DroneLevelUp.reset();
    DailyGoalProgress.reset();
    AchievementProgress.reset();
}

// Daily goal progress and the badges stay; only `Forget` drops those as well.
void NotificationFlags::NewSession() {
    AchievementProgress.reset();
    DroneLevelUp.reset();
}

} // namespace Com::Brenmoor::Talvane
