/*
 * Checks what a battle entity is and may do, as derived from its points, status effects and
 * abilities. The first tests cover the state and the regeneration of the core component alone. The
 * BattleAbility fixture then adds three ships and asks AbilityCanFire, first for time and energy,
 * then for a target as well.
 */
#include "world/battle/BattleEntityData.h"

#include <gtest/gtest.h>
#include <limits>

namespace Com::Brenmoor::Talvane {

namespace {

// Puts the answers of all the state queries into one text, so that a case also fails when a trait
// appears that it does not expect. "gone" is the one trait that stands for a negative answer.
std::string Traits(const BattleEntityData& entity) {
    std::string traits;
    traits += entity.IsDestroyed() ? " destroyed" : "";
    traits += entity.IsWreakage() ? " wreck" : "";
    traits += entity.IsSimulated() ? "" : " gone";
    traits += entity.IsIntangible() ? " intangible" : "";
    traits += entity.IsShieldOnly() ? " shield" : "";
    traits += entity.IsTargetable() ? " targetable" : "";
    traits += entity.IsValidAttackTarget() ? " attackable" : "";
    // Each trait brings a leading blank, and the first one is removed here. An entity without
    // traits leaves an empty text, on which this erase does nothing.
    return traits.erase(0, 1);
}

TEST(BattleEntityData, ItsStateFollowsFromItsPoints) {
    // Points that are not named are 0. Where there is a maximum health, health decides: a full
    // shield does not save an entity at 0. A destroyed entity with a hull becomes a wreck, which
    // is gone once the hull is 0 too.
    const std::pair<BattleEntityCoreComponent, const char*> cases[] = {
        {{}, "intangible"},
        {{.MaxShield = 50, .Shield = 1}, "shield"},
        {{.MaxShield = 50}, "destroyed shield"},
        {{.MaxHealth = 10, .MaxShield = 50, .Health = 1}, "targetable attackable"},
        {{.MaxHealth = 10, .MaxShield = 50, .Shield = 50}, "destroyed"},
        {{.MaxHull = 100, .MaxHealth = 10, .Hull = 30}, "destroyed wreck"},
        {{.MaxHull = 100, .MaxHealth = 10}, "destroyed wreck gone"},
        {{.MaxHealth = 10, .Health = 10, .StatusEffects = StatusEffect::Stealth | StatusEffect::ECM}, "targetable"},
        {{.Asset = BattleEntityVisualAssetType::RepairDrone, .MaxHealth = 10, .Health = 10}, ""},
    };
    for (const auto& [core, traits] : cases) {
        EXPECT_EQ(Traits({.CoreComponent = core}), traits);
    }
}

TEST(BattleEntityData, RegenerationStaysWithinItsLimitsAndEndsWithDestruction) {
    BattleEntityCoreComponent core{.MaxHealth = 10, .MaxShield = 100, .MaxEnergy = 50, .Health = 5, .Shield = 95};
    // Adding the largest int to a shield of 95 would overflow, so the sum has to be limited
    // without being formed as an int. The shield ends at its maximum of 100.
    core.Apply({.ShieldRegenSec = std::numeric_limits<int>::max(), .EnergyRegenSec = 7});
    core.Regen();
    EXPECT_EQ(std::tuple(core.Shield, core.Energy), std::tuple(100, 7));
    // The results are current points over the maximum: 100 of 100, 5 of 10, and 0 where the
    // maximum is 0 and no division is possible.
    EXPECT_EQ(std::tuple(core.ShieldDamage(), core.HealthDamage(), core.HullDamage()), std::tuple(1, 0.5, 0));

    core.ShieldRegenSec = -200;
    core.Regen();
    core.Health = 0;
    // The shield went from 100 to its floor of 0 and the energy from 7 to 14. With health at 0
    // this call adds nothing, or the energy would be 21.
    core.Regen();
    EXPECT_EQ(std::tuple(core.Shield, core.Energy), std::tuple(0, 14));
}

class BattleAbility : public testing::Test {
protected:
    // The first three are positions in the ability list and must keep the order of
    // HardpointTargetType, from which the fixture fills that list. Missing is one past its end.
    enum Index { OnSelf, OnAlly, OnEnemy, Missing };

    static BattleEntityData Ship(int id, BattleSide side, float x, float y) {
        return {.CoreComponent = {.Id = id, .Side = side, .MaxHealth = 1, .Health = 1, .Energy = 10, .x = x, .y = y}};
    }

    BattleAbility() {
        ship.AbilitesComponent.emplace();
        for (const HardpointTargetType type : EnumValues<HardpointTargetType>()) {
            ship.AbilitesComponent->Abilities.push_back(
                {.Range = 5, .EnergyCost = 10, .RechargedAt = 2, .TargetType = type});
        }
    }

    // The enemy is 3 across and 4 up from the ship, a distance of 5 that equals the ability's
    // range and is still within it.
    BattleEntityData ship = Ship(1, BattleSide::Attacker, 1, 1);
    BattleEntityData ally = Ship(2, BattleSide::Attacker, 0, 0);
    BattleEntityData enemy = Ship(3, BattleSide::Defender, 4, 5);
};

TEST_F(BattleAbility, NeedsTimeAndEnergy) {
    // The recharge time itself is too early, whereas the end of a charge, tested below, already
    // allows firing.
    EXPECT_FALSE(ship.AbilityCanFire(OnEnemy, 2));
    EXPECT_TRUE(ship.AbilityCanFire(OnEnemy, 3));
    EXPECT_FALSE(ship.AbilityCanFire(-1, 3));
    EXPECT_FALSE(ship.AbilityCanFire(Missing, 3));
    // The ally has no abilities component at all, which must give false just as a bad index does.
    EXPECT_FALSE(ally.AbilityCanFire(OnEnemy, 3));

    ship.AbilityComponent = {.ChargeEndTimeStamp = 4};
    EXPECT_FALSE(ship.AbilityCanFire(OnEnemy, 3));
    EXPECT_TRUE(ship.AbilityCanFire(OnEnemy, 4));

    // The cost is 10, so the exact amount was enough before and 9 is not.
    ship.CoreComponent.Energy = 9;
    EXPECT_FALSE(ship.AbilityCanFire(OnEnemy, 4));
}

TEST_F(BattleAbility, NeedsAVisibleTargetOfItsKindInRange) {
    const auto targets = [this](Index index) {
        return std::tuple(ship.AbilityCanFire(index, 3, ship), ship.AbilityCanFire(index, 3, ally),
                          ship.AbilityCanFire(index, 3, enemy));
    };
    EXPECT_EQ(targets(OnSelf), std::tuple(true, false, false));
    // The ship counts as its own ally here, so an ability for allies can also be used on itself.
    EXPECT_EQ(targets(OnAlly), std::tuple(true, true, false));
    EXPECT_EQ(targets(OnEnemy), std::tuple(false, false, true));

    // Now 3.1 across and 4 up, the enemy is about 5.06 away and just out of range.
    enemy.CoreComponent.x = 4.1F;
    EXPECT_FALSE(ship.AbilityCanFire(OnEnemy, 3, enemy));
    // Stealth hides a target even from itself, so an ability on the ship's own person is refused
    // too.
    ship.CoreComponent.StatusEffects = StatusEffect::Stealth;
    EXPECT_FALSE(ship.AbilityCanFire(OnSelf, 3, ship));
}

} // namespace

} // namespace Com::Brenmoor::Talvane
