/*
 * Pins the conversions between experience and level at the exact points where a level begins, and
 * checks that values far outside the usual range end at a boundary.
 */
#include "model/Exp.h"

#include <gtest/gtest.h>

namespace Com::Brenmoor::Talvane {
namespace {

TEST(Exp, LevelsBeginAtTheirThresholds) {
    EXPECT_EQ(Exp::DroneExpToLevel(99), 0);
    EXPECT_EQ(Exp::DroneExpToLevel(100), 1);
    EXPECT_EQ(Exp::DroneLevelToExp(3), 900);
    // 800 * 2^2.1 = 3429.7 and 25 * 2^1.3 = 61.6
    EXPECT_EQ(Exp::FleetLevelToExp(2), 3430);
    EXPECT_EQ(Exp::FleetExpToLevel(3429), 1);
    EXPECT_EQ(Exp::FleetExpToLevel(3430), 2);
    EXPECT_EQ(Exp::ShipExpToLevel(0), 1);
    EXPECT_EQ(Exp::ShipExpToLevel(24), 1);
    // Ship levels start at 1, and 61.6 rounds to 62, so 61 still belongs to level 2.
    EXPECT_EQ(Exp::ShipExpToLevel(25), 2);
    EXPECT_EQ(Exp::ShipExpToLevel(61), 2);
    EXPECT_EQ(Exp::ShipExpToLevel(62), 3);
}

TEST(Exp, AbsurdValuesSaturate) {
    EXPECT_EQ(Exp::ShipExpToLevel(-5), 1);
    EXPECT_EQ(Exp::FleetLevelToExp(1'000'000), std::numeric_limits<int>::max());
}

} // namespace
} // namespace Com::Brenmoor::Talvane
