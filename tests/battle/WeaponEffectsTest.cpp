/*
 * Fires single weapon effects on a bare stage and checks their geometry, timing and lifetime
 * against worked-out numbers. Two clocks matter: Play moves the battle's time, while Advance lets
 * engine time pass with the battle standing still. A test fires, plays to a chosen moment, finds
 * the effect's component below the shared effects object and reads its position, points or width.
 * The remaining tests call the targets, the effect cache and the line helpers directly.
 */
#include "battle/GameWorld.h"
#include "battle/effects/EffectComponents.h"
#include "battle/effects/ProjectileVisual.h"
#include "battle/effects/WeaponEffectManager.h"
#include "battle/effects/looks/Burst.h"
#include "battle/effects/shots/GunWeaponEffects.h"
#include "battle/effects/shots/Laser.h"
#include "battle/effects/shots/RayWeaponEffects.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "support/battle/EffectStage.h"

namespace Com::Brenmoor::Talvane::Battles {

namespace {

using WeaponEffects = EffectStage;
using enum AnimationEffect;

constexpr Vector3 Origin{0};

MATCHER_P(IsAt, place, "") {
    *result_listener << "is at " << arg.x << ", " << arg.y << ", " << arg.z;
    // The tolerance of a hundredth of a unit absorbs rounding and the frames into which time is
    // cut.
    return glm::distance(arg, place) < 0.01F;
}

TEST_F(WeaponEffects, ALookIsLoadedOnceABattleEvenIfItIsMissing) {
    int loads = 0;
    WeaponEffectManager::RegisterEffect(Railgun, [&loads] {
        ++loads;
        return nullptr;
    });
    // A loader that returns null is remembered like any other result, so the second request does
    // not run it again. Clearing the cache makes the next request load once more.
    EXPECT_FALSE(WeaponEffectManager::GetEffect(Railgun));
    EXPECT_FALSE(WeaponEffectManager::GetEffect(Railgun));
    EXPECT_EQ(loads, 1);
    WeaponEffectManager::ClearEffectCache();
    WeaponEffectManager::GetEffect(Railgun);
    EXPECT_EQ(loads, 2);

    EXPECT_FALSE(WeaponEffectManager::GetEffect(AnimationEffect{200}));
    EXPECT_FALSE(WeaponEffectManager::GetProjectile(effects, {.Effect = ProjectileEffect{200}}));
    // Whatever a template leaves out is skipped.
    EXPECT_NO_THROW(effects.Add<JavalinProjectile>().Hit());
}

TEST_F(WeaponEffects, TargetsOutliveTheirShips) {
    EntityVisual& ship = AddShip({30, 0});
    const auto shooter = std::make_shared<PositionTarget>(Origin);
    TransformTarget muzzle(ship.Object(), {1, 0, 0});
    // Two equal targets, of which one is asked for its position while the ship lives and the other
    // is not, because their answers differ once the ship is gone.
    EntityVisualTarget asked(ship, shooter);
    EntityVisualTarget neverAsked(ship, shooter);
    ship.Move({40, 0}, 0);
    EXPECT_THAT(muzzle.GetWorldPosition(), IsAt(Vector3(41, 0, 0)));
    const Vector3 onHull = asked.GetWorldPosition();
    EXPECT_THAT(onHull.x, testing::AllOf(testing::Gt(33), testing::Lt(39.5)));

    ship.Object().Destroy();
    Step();
    // Without the ship, the muzzle falls back to where it was when the target was made, 30 + 1,
    // although it had answered 41 since. The hull target repeats its last answer, or the ship's
    // first place if it never gave one.
    EXPECT_THAT(muzzle.GetWorldPosition(), IsAt(Vector3(31, 0, 0)));
    EXPECT_THAT(asked.GetWorldPosition(), IsAt(onHull));
    EXPECT_THAT(neverAsked.GetWorldPosition(), IsAt(Vector3(30, 0, 0)));
}

TEST_F(WeaponEffects, AShotFreezesWithTheBattleClockAndItsImpactNeedsAnActiveParent) {
    Fire(Railgun, Origin, {40, 0, 0}, 2);
    const Ref<Projectile> round = effects.GetInChildren<Projectile>();
    Play(0.5F);
    Advance(0.5);
    // A quarter of the 2 seconds has passed on the battle clock, so the round is at a quarter of
    // 40. The half second of engine time in between did not move it.
    EXPECT_THAT(round->Object().Position(), IsAt(Vector3(10, 0, 0)));
    Play(1);
    EXPECT_THAT(effects.Children().back()->Position(), IsAt(Vector3(40, 0, 0)));

    Fire(Railgun, Origin, {0, 70, 0}, 0.03F);
    // The shot is over within 0.03 seconds, but with its parent inactive no impact may appear at
    // its end.
    effects.SetActive(false);
    Step(3);
    EXPECT_THAT(effects.Children().back()->Position(), testing::Not(IsAt(Vector3(0, 70, 0))));
}

TEST_F(WeaponEffects, AMissileArchesAndAProjectileFollowsBattleTime) {
    Fire(RocketPod, Origin, {100, 0, 0}, 3);
    const Ref<Missle> missile = effects.GetInChildren<Missle>();
    // Random deviation would make the exact position below unpredictable.
    missile->erraticFlight = false;
    // Two thirds of the time are half of the curve.
    Play(2);
    EXPECT_THAT(missile->Object().Position(), IsAt(Vector3(35, 0, -7)));

    // The battle clock is at 2 and the projectile starts at 3, so it stands one second before its
    // origin: -1 * 8 = -8. It already faces along its velocity.
    const auto pulse =
        WeaponEffectManager::GetProjectile(effects, {.CreateTimeStamp = 3, .OriginX = 5, .VelocityY = 8});
    EXPECT_THAT(pulse->Object().Position(), IsAt(Vector3(5, -8, 0)));
    EXPECT_THAT(pulse->Object().Forward(), IsAt(Vector3(0, 1, 0)));
}

TEST_F(WeaponEffects, ALaserIsCutToItsLengthAndTakesItsLoopWithIt) {
    Fire(LightningGun, Origin, {25000, 0, 0}, 10);
    Play(0.1F);
    const Ref<Laser> laser = effects.GetInChildren<Laser>();
    // The beam ends at 10000 however far the target is, which bounds its points, while the hit
    // effect still sits on the target at 25000.
    EXPECT_EQ(laser->beam->PointCount(), 25);
    EXPECT_THAT(laser->beam->Points().back(), IsAt(Vector3(10000, 0, 0)));
    EXPECT_THAT(laser->hitEffect->Position(), IsAt(Vector3(25000, 0, 0)));

    const auto loops = [] {
        // Searches the whole scene rather than the effects' children, so that a loop left behind
        // elsewhere is counted too.
        return std::ranges::count_if(Scene::FindAll<AudioSource>(), [](const auto& source) {
            return source->loop && source->group == AudioGroup::Effects;
        });
    };
    EXPECT_EQ(loops(), 1);
    effects.Destroy();
    Step();
    EXPECT_EQ(loops(), 0);
}

TEST_F(WeaponEffects, AGaussBeamHitsOnceAndThenNarrows) {
    Fire(Gauss, Origin, {0, 20, 0}, 0);
    const Ref<GaussWeaponEffect> gauss = effects.GetInChildren<GaussWeaponEffect>();
    // The shot goes up along y, yet the beam's points run along x: they are in the beam's own
    // space, which is turned towards the target.
    EXPECT_THAT(gauss->beamEffect->Points().back(), IsAt(Vector3(20, 0, 0)));
    Play(0.5F);
    EXPECT_NEAR(gauss->beamEffect->WidthScale(), 0.55, 0.001);
    // The beam and one impact. A second hit would make it three.
    EXPECT_EQ(effects.Children().size(), 2);
    Play(0.52F);
    EXPECT_FALSE(gauss);
}

TEST_F(WeaponEffects, RapidFireStreamsItsBolts) {
    Fire(X10RapidFire, Origin, {100, 0, 0}, 1);
    Play(0.5F);
    const auto& bolts = effects.GetInChildren<X10RapidFireEffect>()->projectiles;
    // Halfway through the second, the first bolt is halfway along the 100 units, and the fifth
    // runs 32 units ahead of it.
    EXPECT_NEAR(bolts.at(0)->LocalPosition().x, 50, 0.01);
    EXPECT_NEAR(bolts.at(4)->LocalPosition().x, 82, 0.01);
}

TEST_F(WeaponEffects, LinesGetTheirPointsFromTheirLength) {
    LineRenderer& line = effects.Add<LineRenderer>();
    // The first two lengths fit one point for 5 units, rounded down: 12 gives 2 and 30 gives 6.
    // The huge one must stop at 200 instead of overflowing the count.
    for (const auto& [length, points] : {std::pair{12.0F, 2}, {30, 6}, {1e12F, 200}}) {
        CustomWeaponEffect::WobbleLine(line, {length, 0, 0}, 10, 0.4F);
        EXPECT_EQ(line.PointCount(), points);
    }
    line.SetPointCount(4);
    // The third of the four points lies one unit before the end, but never more than half the
    // length: 4 gives 1, 1 gives 0.5 and 0 gives 0.
    for (const auto& [length, inset] : {std::pair{1.0F, 0.5F}, {4, 1}, {0, 0}}) {
        CustomWeaponEffect::PositionLine(line, Origin, {length, 0, 0});
        EXPECT_THAT(line.Points()[2], IsAt(Vector3(length - inset, 0, 0)));
    }
}

TEST_F(WeaponEffects, APulseWaveFadesAtHalfTheSpeedOfItsGrowthAndThenLoops) {
    const MeshRenderer& ring = effects.Add<MeshRenderer>();
    PulseWave& wave = effects.Add<PulseWave>();
    wave.size = 10;
    wave.loop = true;
    Play(0.5F);
    // The numbers fit the curve 1 - (1 - t)². At t = 0.5 it gives 0.75, hence 7.5 of a size of 10.
    // The fade runs at half speed and reaches the same 0.75 after a full second. After 2.1 seconds
    // the wave is 0.1 into its second round, about 1.9 wide.
    EXPECT_THAT(effects.LocalScale(), IsAt(Vector3(7.5, 1.5, 7.5)));
    Play(0.5F);
    EXPECT_NEAR(ring.Overrides().GetColor("_TintColor").a, 0.75, 0.01);
    Play(1.1F);
    EXPECT_LT(effects.LocalScale().x, 2);
}

} // namespace

} // namespace Com::Brenmoor::Talvane::Battles
