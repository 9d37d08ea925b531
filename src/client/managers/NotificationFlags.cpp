#include "client/managers/NotificationFlags.h"

#include <algorithm>
#include <array>

namespace Com::Brenmoor::Talvane {

namespace {

bool ReachesNewQuarter(int oldProgress, int newProgress) {
    return std::ranges::any_of(std::array{25, 50, 75, 100},
                               [=](int mark) { return oldProgress < mark && mark <= newProgress; });
}

} // namespace

void NotificationFlags::AddDailyGoalProgress(int oldProgress, int newProgress) {
    if (ReachesNewQuarter(oldProgress, newProgress)) {
        DailyGoalProgress = {oldProgress, newProgress};
    }
}

void NotificationFlags::AddAchievementProgress(const std::string& achievementId, int oldProgress, int newProgress,
                                               const std::string& reward) {
    const bool isOutranked = AchievementProgress && AchievementProgress->newProgress > newProgress;
    if (!isOutranked && ReachesNewQuarter(oldProgress, newProgress)) {
        AchievementProgress = {achievementId, oldProgress, newProgress, {reward, 1}};
    }
}

void NotificationFlags::NewSession() {
    AchievementProgress.reset();
    DroneLevelUp.reset();
}

} // namespace Com::Brenmoor::Talvane
