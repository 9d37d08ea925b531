/*
 * Checks the map of a region as read from the sample, the alerts of its buildings and the limits
 * on who may attack whom. The alert test depends on order, since it looks at the alerts before and
 * after Add changes the item list. The last two tests turn a target's strength into an allowed
 * range of attackers.
 */
#include "model/regions/RegionOverview.h"
#include "support/model/SampleRecords.h"

#include <gtest/gtest.h>

namespace Com::Brenmoor::Talvane {
namespace {

TEST(RegionOverview, ReadsItsMapFromPositionalLists) {
    const auto region = RegionOverview::Read(SampleMessage("RegionOverview"));
    EXPECT_EQ(region.items.at(0).position, Vector2(3, 4));
    const RegionOverviewArea& area = region.areas.at(0);
    EXPECT_EQ(std::tuple(area.position, area.range, area.name), std::tuple(Vector2(5, 6), 7.5F, "Reach"));
    EXPECT_TRUE(region.PvPRestricted() && region.SoloBattlesOnly());
    EXPECT_FALSE(region.HasFlag(RegionOverview::RegionFlags::StrenghDiffLimited));
}

TEST(RegionOverview, AnUpdatedItemReplacesItsNamesakesAndTheirAlerts) {
    auto region = RegionOverview::Read(SampleMessage("RegionOverview"));
    EXPECT_TRUE(region.HasBuildingShieldAlert("Acme"));
    EXPECT_FALSE(region.HasBuildingAttackAlert("Acme"));
    // Without a corporation there is no alert.
    EXPECT_FALSE(region.HasBuildingAttackAlert(std::nullopt));

    region.Add({.id = 7, .corporationId = "Acme", .alertState = RegionOverviewItem::AlertState::UnderAttack});
    // Stops the test if the count is wrong, because back() needs a list that is not empty. The new
    // item must come last.
    ASSERT_EQ(region.items.size(), 2);
    EXPECT_EQ(region.items.back().id, 7);
    EXPECT_TRUE(region.HasBuildingAttackAlert("Acme"));
    EXPECT_FALSE(region.HasBuildingAttackAlert("Bolt"));
}

TEST(RegionOverview, TheRangeOfAttackersFollowsTheTargetWithinLimits) {
    const auto rules = RegionOverview::Read(SampleMessage("RegionOverview")).battleRestrictions.value();
    // Both ends of a range are allowed, and one step beyond either is refused. The lower end stops
    // rising at 30, and the upper end stays within 60 and 999.
    for (const auto& [target, weakest, strongest] : {std::tuple{10, 7, 60}, {100, 30, 150}, {900, 30, 999}}) {
        EXPECT_TRUE(rules.CanAttack(weakest, target) && rules.CanAttack(strongest, target)) << target;
        EXPECT_FALSE(rules.CanAttack(weakest - 1, target) || rules.CanAttack(strongest + 1, target)) << target;
    }
}

TEST(RegionOverview, ALimitBeyondTheCapStillHoldsTheRangeOpen) {
    // Both limits lie beyond their caps: a value short of a limit is raised to it, and any other is capped.
    const RegionBattleRestrictions rules{.MinStrengthLimit = -5, .MaxStrengthLimit = 1200};
    // For target 10 the upper value falls short of 1200 and is raised to it. For target 900 it
    // does not, so it is capped at 999, and the stronger target ends up with the lower maximum.
    for (const auto& [target, weakest, strongest] : {std::tuple{10, -5, 1200}, {900, -5, 999}}) {
        EXPECT_EQ(rules.WeakestAttacker(target), weakest) << target;
        EXPECT_EQ(rules.StrongestAttacker(target), strongest) << target;
    }
}

} // namespace
} // namespace Com::Brenmoor::Talvane
