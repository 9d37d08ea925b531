/*
 * Fights battles directly on the simulation, without servers or clients, by calling Tick until
 * enough battle time has passed. Plans come from the demo world, and the tests check length,
 * winner, ships fielded and obedience to orders. Apart from the last test the fleets get no
 * orders, so results depend on the plans and the simulation alone.
 */
#include "sandbox/battle/Skirmish.h"
#include "model/codex/InstantHuntDefinition.h"
#include "model/codex/InstantMissionDefinition.h"
#include "sandbox/world/DemoCodex.h"
#include "sandbox/world/World.h"

#include <gmock/gmock.h>

namespace Com::Brenmoor::Talvane::Sandbox {
namespace {

class SkirmishTest : public testing::Test {
protected:
    static void Play(Skirmish& battle, float seconds) {
        // The end is fixed in battle time before the first tick, so seconds means time from now
        // and not from the start. A battle that is over stops the loop early, as its time may no
        // longer move.
        for (const float end = battle.Now() + seconds; battle.Now() < end && !battle.IsOver();) {
            battle.Tick();
        }
    }

    World world;
    // Declared after the world and so destroyed before it; the codex is lent for the whole of each
    // test.
    const World::CodexInUse lent{world};
    Account& ann = world.CreateAccount("Ann", AccountKind::Veteran);
};

TEST_F(SkirmishTest, TheClashIsWonInAWatchableTimeWithoutOrders) {
    // Runs once with Ann as the player and once with none, as the clash has to work both ways.
    for (const Account* player : std::initializer_list<const Account*>{&ann, nullptr}) {
        Skirmish battle(BattlePlan::Clash(player), {});
        // The limit of 200 seconds makes a stalemate fail at the next line instead of hanging the
        // test. It lies well above the 120 allowed below.
        Play(battle, 200);
        ASSERT_TRUE(battle.IsOver());
        EXPECT_EQ(battle.Result()->state, BattleState::AttackerWin);
        EXPECT_THAT(battle.Result()->timeStamp, testing::AllOf(testing::Gt(30), testing::Lt(120)));
    }
}

TEST_F(SkirmishTest, EachHuntLastsAboutTwoMinutesWithoutOrders) {
    const MessageDictionary offer{{"hunts", world.hunts}};
    for (const InstantHuntDefinition& hunt : offer.Required<std::vector<InstantHuntDefinition>>("hunts")) {
        // The plan is paced towards 120 seconds, and the check accepts 100 to 140, since a fight
        // does not end on the exact second. An unpaced plan would leave the length to the strength
        // of the fleets.
        Skirmish battle(Skirmish::Paced(BattlePlan::Instant(ann, 0, hunt.battle), 120), {});
        Play(battle, 300);
        ASSERT_TRUE(battle.IsOver()) << hunt.battle._id;
        EXPECT_EQ(battle.Result()->state, BattleState::AttackerWin) << hunt.battle._id;
        EXPECT_THAT(battle.Result()->timeStamp, testing::AllOf(testing::Gt(100), testing::Lt(140))) << hunt.battle._id;
    }
}

TEST_F(SkirmishTest, EveryMissionAndHuntFieldsItsShipsAtTheStrengthsItsListStates) {
    std::vector<InstantBattleDefinition> listed;
    for (const Shared<InstantMissionDefinition>& mission : world.codex->instantMissions) {
        listed.push_back(mission->battle);
    }
    for (const InstantHuntDefinition& hunt : world.hunts.To<InstantHuntDefinition>()) {
        listed.push_back(hunt.battle);
    }
    // The comparisons below would pass without checking anything if the lists were empty.
    ASSERT_GT(listed.size(), 4);
    for (const InstantBattleDefinition& enemy : listed) {
        const Skirmish battle(BattlePlan::Instant(ann, 0, enemy), {});
        std::vector<int> fielded;
        for (const Combatant& ship : battle.Ships()) {
            // Ann's own ships are the attackers, and their levels say nothing about the list.
            if (ship.Core().Side == BattleSide::Defender) {
                fielded.push_back(ship.Core().Level);
            }
        }
        std::vector<int> stated;
        std::ranges::transform(enemy.ships, std::back_inserter(stated), &ShipLiteInfo::strength);
        // Whole vectors are compared, so number and order of the ships have to agree as well as
        // their strengths.
        EXPECT_EQ(fielded, stated) << enemy._id;
    }
}

TEST_F(SkirmishTest, AShipObeysItsOrders) {
    BattlePlan plan = BattlePlan::Melee(4);
    // Replaced before the battle is built from the plan. Ship 1 then belongs to Ann, as does ship
    // 2, while 5 is an enemy.
    plan.fleets[0] = FleetPlan::OfPlayer(ann, 0);
    Skirmish battle(plan, {});
    Combatant& ship = *battle.Find(1);
    const int enemy = 5;

    battle.Target(ship, enemy);
    // An order to attack a ship of her own side must be ignored and must not clear the target set
    // before; the check after the fight still finds 5.
    battle.Target(ship, 2);
    battle.Move(ship, {-40, 20});
    battle.SwitchSubsystem(ship, true);
    EXPECT_TRUE(ship.Core().HasStatusEffects(StatusEffect::Bastion));
    // Long enough both for the flight to the ordered point and for the ten seconds of the
    // subsystem.
    Play(battle, 25);
    EXPECT_EQ(ship.Orders().AttackTargetId, enemy);
    EXPECT_LT(glm::distance(ship.Position(), Vector2(-40, 20)), 3);
    EXPECT_FALSE(ship.Core().HasStatusEffects(StatusEffect::Bastion)) << "The charge lasts ten seconds";

    // Neither call may start anything: the first has an index below the range, the second aims a
    // valid ability at a ship of her own side. The third differs from it in the target alone and
    // works.
    battle.UseAbility(ship, -1, enemy);
    battle.UseAbility(ship, 0, 2);
    EXPECT_FALSE(ship.entity->HasAbilityComponent());
    battle.UseAbility(ship, 0, enemy);
    EXPECT_TRUE(ship.entity->HasAbilityComponent());
    // The ability has to be paid for, so energy is below its maximum right after use.
    EXPECT_LT(ship.Core().Energy, ship.Core().MaxEnergy);
}

} // namespace

} // namespace Com::Brenmoor::Talvane::Sandbox
