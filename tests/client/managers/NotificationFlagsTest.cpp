/*
 * Checks when badges light up and which progress popups are kept. A flag compares its count with
 * the one last seen, while the popups sit in static slots that outlive a single call, so the order
 * of the calls matters.
 */
#include "client/managers/NotificationFlags.h"
#include "client/managers/FlagItem.h"

#include <gtest/gtest.h>

namespace Com::Brenmoor::Talvane {

namespace {

TEST(FlagItem, ASeenBadgeStaysDarkUntilItsCountChanges) {
    FlagItem flag;
    flag.SetCount(3);
    flag.SetSeen();
    flag.SetCount(3);
    EXPECT_FALSE(flag.IsAlerting());
    flag.SetCount(4);
    flag.IncCount(1);
    EXPECT_EQ(flag.Count(), 5);

    flag.SetSeen();
    // After being seen, the count starts again from zero: one more gives 1, not 6.
    flag.IncCount(1);
    EXPECT_EQ(flag.Count(), 1);
    flag.SetSeen();
    flag.SetActive(false);
    // Switching a flag off and on makes it alert again, although it was seen.
    flag.SetActive(true);
    EXPECT_TRUE(flag.IsAlerting());
}

TEST(NotificationFlags, OnlyANewQuarterMakesAPopupAndTheFurthestAchievementWins) {
    // 25 and 49 lie in the same quarter, so no popup is made; 95 to 100 enters a new one.
    NotificationFlags::AddDailyGoalProgress(25, 49);
    EXPECT_FALSE(NotificationFlags::DailyGoalProgress);
    NotificationFlags::AddDailyGoalProgress(95, 100);
    NotificationFlags::AddAchievementProgress("far", 70, 80, "ore");
    // This comes later and crosses a half, but 60 is behind the 80 of "far" and must not displace
    // it.
    NotificationFlags::AddAchievementProgress("near", 40, 60, "ore");
    EXPECT_EQ(NotificationFlags::AchievementProgress.value().achievement_id, "far");

    // A new session drops the achievement popup but keeps the daily goal's.
    NotificationFlags::NewSession();
    EXPECT_FALSE(NotificationFlags::AchievementProgress);
    EXPECT_TRUE(NotificationFlags::DailyGoalProgress);
}

} // namespace
} // namespace Com::Brenmoor::Talvane
