/*
 * Feeds a battle world with recorded actions and checks what becomes of its entities' data,
 * visuals, sounds and achievements. The fixture builds the battle scene and signs a player in;
 * Load then gives the world a fresh battle of three ships and a rock, and Play appends one action
 * to that battle and runs a frame. Load has to come before Play and Visual, since there is no
 * battle until then. The tests read the outcome back through the world, by entity id. A test may
 * load several times, each battle taking the place of the last.
 */
#include "battle/GameWorld.h"
#include "battle/BattleScene.h"
#include "battle/effects/BattleEffects.h"
#include "battle/effects/ParticalEffect.h"
#include "engine/audio/AudioSource.h"
#include "platform/Configuration.h"
#include "support/ui/GameViewTest.h"
#include "views/entities/EntityVisual.h"
#include "views/entities/EntityVisualAttachment.h"

namespace Com::Brenmoor::Talvane::Battles {
namespace {

using testing::ElementsAre;

constexpr int Own = 1;
constexpr int Ally = 2;
constexpr int Enemy = 3;
constexpr int Rock = 4;
// An id that no loaded entity has, for actions aimed at something that does not exist.
constexpr int Gone = 99;

struct CountedEffect final : ParticalEffect {
    void Effect(SceneObject*, const Vector3&, float) const override { ++plays; }
    // Mutable because Effect is const, while the count has to change with each explosion.
    mutable int plays = 0;
};

// A ship at full hull and health with one ability, at hardpoint 0. Tests rely on these numbers: 4
// is the energy one regeneration adds, and hardpoint 1 is already out of range.
Shared<BattleEntityData> ShipOf(int id, const char* owner, BattleSide side) {
    return MakeShared<BattleEntityData>(BattleEntityData{
        .CoreComponent = {.Id = id,
                          .Side = side,
                          .Asset = BattleEntityVisualAssetType::Corsair,
                          .MaxHull = 30,
                          .MaxHealth = 10,
                          .MaxEnergy = 50,
                          .Hull = 30,
                          .Health = 10,
                          .EnergyRegenSec = 4},
        .ShipComponent = BattleEntityShipComponent{owner, "corsair"},
        .RangesComponent = BattleEntityRangesComponent{{10}},
        .AbilitesComponent = BattleEntityAbilitiesComponent{{{.ItemId = "railgunm1c", .Range = 12}}},
        .ActionsComponent = BattleEntityActionsComponent{},
    });
}

class BattleWorld : public GameViewTest {
protected:
    BattleWorld() {
        RegisterBattleEffects();
        RegisterEntityAttachments();
        RegisterEntityVisuals();
        SceneObject::Build("Battle", [this](SceneObject& root) { world = BattleScene::Add(root).world; });
        SignIn();
    }

    // The signed-in player counts as a participant through the owner of the first ship. Passing
    // "Dee" instead of "Ann" therefore makes it a battle between strangers.
    void Load(bool isLive, const char* firstOwner = "Ann", BattleType type = {}) {
        const auto rock = MakeShared<BattleEntityData>(BattleEntityData{
            {.Id = Rock, .Asset = BattleEntityVisualAssetType::Asteroid, .MaxHealth = 10, .Health = 10}});
        battle = MakeShared<BattleReplayData>(BattleInitData{
            .startAt = DateTime::UtcNow().AddSeconds(1000),
            .entities = {ShipOf(Own, firstOwner, BattleSide::Defender), ShipOf(Ally, "Bo", BattleSide::Defender),
                         ShipOf(Enemy, "Cy", BattleSide::Attacker), rock},
        });
        battle->initData.battleType = type;
        world->Load(battle, isLive);
    }

    /// Stamped at the very start, so that it is due in the next frame.
    void Play(TickAction action) {
        battle->AppendActions(std::array{TickActionData{0, std::move(action)}});
        Step();
    }

    // Dereferences the lookup's result, so the id has to belong to an entity of the loaded battle.
    EntityVisual& Visual(int id) const { return *world->GetEntityVisual(id); }

    Ref<GameWorld> world;
    Shared<BattleReplayData> battle;
};

TEST_F(BattleWorld, AShipExplodesWhenItDiesAndAgainWhenItsWreckBreaksUp) {
    Load(true);
    const auto explosion = std::make_shared<CountedEffect>();
    Visual(Enemy).deathEffect = Visual(Rock).deathEffect = explosion;

    // Damage carries the levels that are left, not the amounts lost, and a level left out is zero.
    // The enemy explodes once when its health reaches 0 with the hull still at 30, and once more
    // when the hull reaches 0. Losing hull in between adds nothing, nor does the revival. The rock
    // drops to zero health without exploding. The steps build on each other, so their order
    // matters.
    const std::pair<TickAction, int> steps[] = {
        {TickDamageData{.EntityId = Rock}, 0},
        {TickDamageData{.EntityId = Enemy, .Hull = 30, .Health = 1}, 0},
        {TickDamageData{.EntityId = Enemy, .Hull = 30}, 1},
        {TickDamageData{.EntityId = Enemy, .Hull = 5}, 1},
        {TickDamageData{.EntityId = Enemy}, 2},
        {TickReviveData{.EntityId = Enemy, .Hull = 30, .Health = 7}, 2},
    };
    for (const auto& [action, explosions] : steps) {
        Play(action);
        EXPECT_EQ(explosion->plays, explosions);
    }
    EXPECT_EQ(world->GetEntityData(Enemy)->CoreComponent.Health, 7);
    EXPECT_EQ(world->GetEntityData(Rock)->CoreComponent.Health, 0);
}

TEST_F(BattleWorld, AnExplosionAndItsSoundGoWithTheBattle) {
    Load(true);
    // With neither Hull nor Health given, this one action takes the ship from full strength to a
    // broken wreck.
    Play(TickDamageData{.EntityId = Enemy});
    EXPECT_TRUE(world->GetInChildren<AudioSource>());

    world->Unload();
    Step();
    EXPECT_EQ(world->Object().Children().size(), 1) << "Only the container of effects";
    EXPECT_TRUE(world->effectContainer->Children().empty());
}

TEST_F(BattleWorld, OnlyALiveAssaultOfThePlayersOwnUnlocksItsAchievement) {
    Configuration configuration = Configuration::Current();
    configuration.gameServicesIds = {{"outpostAssault", "O"}};
    Configuration::SetCurrent(configuration);
    Sandbox::ScriptedGameServices& services = sandbox.vendors.gameServices;
    services.isSignedIn = true;

    // Each of these three battles misses one condition: the first is no assault on a building, the
    // second is a replay, and in the third the player owns no ship.
    Load(true);
    Load(false, "Ann", BattleType::Building);
    Load(true, "Dee", BattleType::Building);
    EXPECT_THAT(services.unlocked, testing::IsEmpty());
    Load(true, "Ann", BattleType::Building);
    EXPECT_THAT(services.unlocked, ElementsAre("O"));
}

TEST_F(BattleWorld, ActionsChangeAbilitiesOrdersAndRanges) {
    Load(true);
    BattleEntityData& ship = *world->GetEntityData(Own);

    Visual(Own).pendingAbility = 0;
    // The activation clears the pending ability to -1. It is stamped 0, so a duration of 2 ends
    // the charge at 2. The energy of 20 and one regeneration of 4 make the 24 expected below.
    Play(TickAbilityActivateData{.EntityId = Own, .Hardpoint = 0, .Duration = 2, .Energy = 20, .Recharge = 9});
    Play(TickRegenStatsData{});
    EXPECT_EQ(Visual(Own).pendingAbility, -1);
    EXPECT_EQ(ship.CoreComponent.Energy, 24);
    EXPECT_EQ(ship.AbilityComponent.value().ChargeEndTimeStamp, 2);
    EXPECT_EQ(ship.GetAbilityData(0)->RechargedAt, 9);
    Play(TickAbilityCancelData{Own});
    EXPECT_FALSE(ship.HasAbilityComponent());

    // The second list holds ranges by hardpoint. The ship has a single ability, which takes the
    // 40, and the 50 finds no ability to go to.
    Play(TickEntityRangesData{Own, {15, 25}, {40, 50}});
    EXPECT_THAT(ship.RangesComponent->Ranges, ElementsAre(15, 25));
    EXPECT_EQ(ship.GetAbilityData(0)->Range, 40);

    ship.ActionsComponent->SupportTargetId = Ally;
    // The update names no support target, and the one set just before has to survive it. An update
    // without any component, as further down, removes the orders altogether.
    Play(TickActionUpdateData{Own, BattleEntityActionsComponent{.AttackTargetId = Enemy}});
    EXPECT_EQ(ship.ActionsComponent->AttackTargetId, Enemy);
    EXPECT_EQ(ship.ActionsComponent->SupportTargetId, Ally);
    Play(TickActionUpdateData{Own, std::nullopt});
    EXPECT_FALSE(ship.HasActionsComponent());
}

TEST_F(BattleWorld, ActionsThatMakeNoSenseDoNoHarm) {
    constexpr float NotANumber = std::numeric_limits<float>::quiet_NaN();
    Load(true);
    // Covers ids nobody has, a subsystem the ship was not given, the hardpoints just below and
    // just above its only one, numbers that are not finite, and an entity that is already there.
    // The last must not add a visual, so there are still 4 afterwards.
    for (const TickAction& action : std::initializer_list<TickAction>{
             TickDamageData{.EntityId = Gone},
             TickDestroyEntityData{Gone},
             TickDestroyProjectileData{Gone},
             TickSubsystemData{.EntityId = Own},
             TickAbilityActivateData{.EntityId = Own, .Hardpoint = -1},
             TickAbilityActivateData{.EntityId = Own, .Hardpoint = 1},
             TickShipFireData{AnimationEffect::SwarmRocket, {Gone, 3, 4}, {Gone}, NotANumber},
             TickShipFireData{AnimationEffect::RocketPod, {Gone, 1e30F, NotANumber}, {Own}, 1},
             TickCreateProjectileData{{.Id = 1,
             .Effect = ProjectileEffect::RedMissile,
             .DestroyTimeStamp = NotANumber,
             .OriginX = 1e30F,
             .VelocityY = NotANumber}},
             TickMovementData{{Own, NotANumber, 1e30F, NotANumber}},
             TickCreateEntityData{ShipOf(Enemy, "Cy", BattleSide::Attacker)},
         }) {
        Play(action);
    }
    EXPECT_FALSE(world->GetEntityData(Own)->HasAbilityComponent());
    EXPECT_TRUE(std::isfinite(glm::length(Visual(Own).Object().Position())));
    EXPECT_EQ(world->GetAllInChildren<EntityVisual>().size(), 4);

    // An effect value that nothing is registered for is reported as an error, and the battle goes
    // on.
    Play(TickShipFireData{.Effect = AnimationEffect{200}});
    ExpectError("No effect found: 200");
}

TEST_F(BattleWorld, StealthHidesOnlyEnemiesAndOnlyInThePlayersLiveBattle) {
    struct Case {
        bool isLive;
        const char* firstOwner;
        bool isEnemyShown;
    };
    // Hiding takes both a live battle and a ship of the player's in it. The second case lacks the
    // first condition and the third lacks the other, so there the stealthy enemy stays visible.
    for (const auto& [isLive, firstOwner, isEnemyShown] :
         {Case{true, "Ann", false}, Case{false, "Ann", true}, Case{true, "Dee", true}}) {
        Load(isLive, firstOwner);
        Play(TickStatusEffectData{Ally, {StatusEffect::Stealth}});
        Play(TickStatusEffectData{Enemy, {StatusEffect::Stealth}});
        EXPECT_TRUE(Visual(Ally).Object().IsActiveSelf());
        EXPECT_EQ(Visual(Enemy).Object().IsActiveSelf(), isEnemyShown) << isLive << firstOwner;

        // An empty list takes the earlier effects away, so the list replaces the old state instead
        // of adding to it.
        Play(TickStatusEffectData{Enemy, {}});
        EXPECT_TRUE(Visual(Enemy).Object().IsActiveSelf());
    }
}

TEST_F(BattleWorld, ShipsFollowTheirPosesAndProjectilesExpire) {
    Load(false);
    battle->AppendActions(std::array{
        TickActionData{1, TickMovementData{{Own, 0, 0, 0}}},
        TickActionData{
            1, TickCreateProjectileData{{.Id = 7, .Effect = ProjectileEffect::RedPulse, .DestroyTimeStamp = 2.5F}}},
        TickActionData{3, TickMovementData{{Own, 20, 0, 0}}},
    });
    world->replayController->SetTimeScale(1);
    Advance(1);
    // The clock stands at 2 here. That is halfway between the poses at 1 and 3, so x is halfway
    // from 0 to 20, and Progress(1, 5) is (2 - 1) / 4 = 0.25.
    EXPECT_NEAR(Visual(Own).Object().Position().x, 10, 0.1);
    EXPECT_NEAR(world->GetEntityData(Own)->PositionX(), 10, 0.1);
    EXPECT_NEAR(GameWorld::Progress(1, 5), 0.25, 0.01);
    // A span that has not begun gives 0 instead of a negative share, and a span without length
    // gives 1 instead of a division by zero.
    EXPECT_EQ(GameWorld::Progress(3, 5), 0);
    EXPECT_EQ(GameWorld::Progress(3, 3), 1);
    EXPECT_TRUE(world->ProjectileVisuals().Contains(7));

    // Moves the clock from 2 to 2.6, past the projectile's end at 2.5.
    Advance(0.6);
    EXPECT_TRUE(world->ProjectileVisuals().empty());
}

} // namespace

} // namespace Com::Brenmoor::Talvane::Battles
