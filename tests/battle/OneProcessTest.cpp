#include "support/platform/SeparateStarts.h"

#include <gtest/gtest.h>

namespace Com::Brenmoor::Talvane {

// Each test plays its effects on a battle clock and an engine clock that start at the same moment. Run one after
// another, a later one must find the battle clock at its start and no sound still booked by an earlier one.
TEST(OneProcess, BattleTestsRunOneAfterAnother) {
    EXPECT_TRUE(PassInOneProcess("EffectSheet.*:BattleWorld.AnExplosionAndItsSoundGoWithTheBattle:"
                                 "WeaponEffects.AShotFreezesWithTheBattleClockAndItsImpactNeedsAnActiveParent:"
                                 "WeaponEffects.AMissileArchesAndAProjectileFollowsBattleTime"));
}

} // namespace Com::Brenmoor::Talvane
