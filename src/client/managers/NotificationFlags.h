#pragma once

#include "client/managers/FlagItem.h"
#include "model/Inventory.h"

#include <optional>
#include <string>

namespace Com::Brenmoor::Talvane {

struct DroneLevelUpNotification {
    int startExp = 0;
    int endExp = 0;
    std::string message;
};

/// In percent.
struct DailyGoalProgressNotification {
    int oldProgress = 0;
    int newProgress = 0;
};

/// In percent.
struct AchievementProgressUpNotification {
    std::string achievement_id;
    int oldProgress = 0;
    int newProgress = 0;
    InventoryItem reward;
};

/// What is waiting for the player's attention: the badges, which the managers set and the windows mark as seen, and the
/// progress popups that wait for a quiet moment. None of it is stored.
class NotificationFlags {
public:
    static inline FlagItem RoadmapUpdateFlag;
    static inline FlagItem EventActiveFlag;
    static inline FlagItem SaleItemFlag;
    static inline FlagItem SalePromotionItemFlag;
    static inline FlagItem CorporationProjectFlag;
    static inline FlagItem CorporationDiplomacyFlag;
    static inline FlagItem CorporationMembersFlag;
    static inline FlagItem FeedPersonalFlag;
    static inline FlagItem FeedCorporationFlag;

    static inline std::optional<DroneLevelUpNotification> DroneLevelUp;
    static inline std::optional<DailyGoalProgressNotification> DailyGoalProgress;
    static inline std::optional<AchievementProgressUpNotification> AchievementProgress;

    // What the home screen's menu shows as pips. All but the achievements are off until the game view is ready.
    static bool HasDailyDrop();
    static bool HasDailyGoalComplete();
    static bool HasMajorGoalComplete();
    static bool HasCompletedMission();
    /// Any of those four, or a daily goal that is out of date.
    static bool HasAnyMissionAlert();
    static bool HasNewsAlert();
    static int CompletedAchievementCount();
    static int CrateCount();

    /// Only progress that reaches a new quarter is worth a popup.
    static void AddDailyGoalProgress(int oldProgress, int newProgress);
    /// The same, and of several achievements the one nearest to completion is shown.
    static void AddAchievementProgress(const std::string& achievementId, int oldProgress, int newProgress,
                                       const std::string& reward);

    /// Drops the popups that have gone stale while the player was away.
    static void NewSession();
    /// Lets go of every badge and popup: they belong to the run that ends.
    static void Forget();
};

} // namespace Com::Brenmoor::Talvane
