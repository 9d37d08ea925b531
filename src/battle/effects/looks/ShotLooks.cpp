/*
 * Gives the listed shots, rays and self-cast effects their look and sound, and registers each
 * recipe under its AnimationEffect. A recipe puts sprays, beams and trails together and hands them
 * to a factory through Fired, Aura, Lased, Streamed or Custom. Spray lists and hit effects are
 * made once per factory; the captured build function then adds the components of a single shot to
 * the scene object it is given. RegisterShotLooks only stores callbacks, so a recipe runs, and its
 * sound is looked up, when the effect manager invokes one.
 */
#include "battle/effects/EffectComponents.h"
#include "battle/effects/WeaponEffectManager.h"
#include "battle/effects/looks/BattleSounds.h"
#include "battle/effects/looks/BeamLook.h"
#include "battle/effects/looks/Sprays.h"
#include "battle/effects/looks/WeaponLooks.h"
#include "battle/effects/shots/BeamEffect.h"
#include "battle/effects/shots/GunWeaponEffects.h"
#include "battle/effects/shots/Laser.h"
#include "battle/effects/shots/RayWeaponEffects.h"

namespace Com::Brenmoor::Talvane::Battles {

namespace {

using namespace Hue;
using enum BeamPattern;
using Look = WeaponEffectFactoryPtr;

/// A laser dims from its first moment, so it starts blinding.
constexpr float LaserExposure = 3;

// Shots are laid out along local +x, so a negative distance lies behind the origin.
constexpr Vector3 Ahead(float distance) {
    return {distance, 0, 0};
}

// Puts the emitter on a new child of `parent`. Both colours in `settings` are overwritten:
// particles start halfway between `color` and white and end in `color`, so green 0x2C (44) starts
// near 150. The sorting order is one above that of bursts, which keeps the particles from sharing
// their layer.
ParticleEmitter& AddEmitter(SceneObject& parent, ParticleSettings settings, std::uint32_t color) {
    settings.endColor = Color::FromRgb(color);
    settings.startColor = Lerp(settings.endColor, Color::White(), 0.5F);
    ParticleEmitter& emitter = SceneObject::Create("Particles", &parent).Add<ParticleEmitter>(std::move(settings));
    emitter.SetSortingOrder(Burst::Order + 1);
    return emitter;
}

/// Something that crosses from the shooter to the target.
struct Round {
    enum class Path { Straight, Arch };

    Path path = Path::Straight;
    Sprays body;
    TrailLook trail;
    Sprays muzzle;
    Sprays impact;
    const char* impactSound = "Strike";
};

// Spray lists are captured by the build function as a shared pointer, so shots of the same weapon
// read one list instead of copying it. The trail is added even for a round that leaves it at its
// default. The pieces are given by position here, so their order must match the declaration of
// Pieces: projectile, fire effect, hit effect, fire sound.
Look Fired(const SoundPtr& sound, Round round) {
    const auto build = [path = round.path, body = Share(round.body), trail = round.trail](SceneObject& object) {
        if (path == Round::Path::Arch) {
            object.Add<Missle>().erraticFlight = true;
        } else {
            object.Add<Projectile>();
        }
        object.Add<Burst>(body);
        trail.AddTo(object);
    };
    return std::make_shared<PointEffectFactory>(PointEffectFactory::Pieces{
        build, BurstEffect(round.muzzle), BurstEffect(round.impact, round.impactSound), sound});
}

/// What a ship does to itself. It stays with the ship for a moment.
Look Aura(const SoundPtr& sound, Sprays sprays, Sprays finish) {
    const auto build = [sprays = Share(std::move(sprays))](SceneObject& object) {
        // The extra time holds the looping sprays on the ship a little longer. No fire effect is
        // set, and `finish` takes the place of the hit effect.
        object.Add<Projectile>().extraTime = 0.8F;
        object.Add<Burst>(sprays);
    };
    return std::make_shared<PointEffectFactory>(PointEffectFactory::Pieces{
        .projectile = build, .hitEffect = BurstEffect(std::move(finish)), .fireSound = sound, .isHostile = false});
}

// Settings shared by Lased and Streamed. Lased uses all of them; Streamed takes only the beam and
// the tip, so a muzzle, zigzag or hostility set for it has no effect.
struct Ray {
    BeamLook beam;
    Sprays muzzle;
    Sprays tip;
    bool zigzag = false;
    bool isHostile = true;
};

// The sound goes to the Laser component and not to the factory's fire sound, so it belongs to the
// ray itself. The tip is a child burst which the laser holds as its hit effect, while the muzzle
// is a separate effect owned by the factory.
Look Lased(const SoundPtr& hum, Ray ray) {
    const auto build = [hum, beam = ray.beam, tip = Share(ray.tip), zigzag = ray.zigzag](SceneObject& object) {
        Laser& laser = object.Add<Laser>();
        laser.beam = beam.AddTo(object);
        laser.hitEffect = AddBurst(object, tip);
        laser.soundEffect = hum;
        laser.zigzag = zigzag;
        laser.extraTime = 0.25F;
    };
    return std::make_shared<PointEffectFactory>(PointEffectFactory::Pieces{
        .projectile = build, .fireEffect = BurstEffect(ray.muzzle), .isHostile = ray.isHostile});
}

/// A ray whose pattern, `period` units long, streams at `speed` periods a second.
Look Streamed(const SoundPtr& sound, Ray ray, std::uint32_t color, float period, float speed) {
    return std::make_shared<BeamEffectFactory>([=, beam = ray.beam, tip = Share(ray.tip)](SceneObject& object) {
        BeamEffect& effect = object.Add<BeamEffect>();
        effect.beam = beam.AddTo(object);
        effect.hitEffect = AddBurst(object, tip);
        // BeamEffect multiplies the length of the ray by this scale to get the number of repeats.
        // With a period of 6, a ray 30 units long shows 5 pulses, and at 9 periods a second the
        // pattern covers 54 units a second whatever the length. A period of 0 would divide by
        // zero.
        effect.distanceScale = 1 / period;
        effect.animationSpeed = speed;
        effect.extraTime = 0.25F;
        const ParticleSettings flash{.burst = 2, .duration = 0.01F, .lifetime = {0.3F, 0.4F}, .size = {4, 5}};
        // The muzzle flash is a short emitter with a burst of two particles, and the fire sound
        // hangs on the birth of its particles. That is why this factory gets no sound of its own.
        object.Add<ParticleSounds>(AddEmitter(object, flash, color)).OnBirthSound = sound;
    });
}

/// `fill` gives a new T its lines and effects. The muzzle flash points along the shot.
template <class T, class Fill>
Look Custom(const SoundPtr& sound, Sprays muzzle, Fill fill) {
    // The builder sets the sound and the muzzle burst first and calls `fill` last, so `fill` may
    // override what was set before. `fill` is copied into the factory and called again for every
    // shot: whatever it captures is shared between shots, and whatever must be unique to one has
    // to be created inside it.
    return std::make_shared<CustomWeaponEffectFactory>([=, muzzle = Share(std::move(muzzle))](SceneObject& object) {
        T& effect = object.Add<T>();
        effect.fireSound = sound;
        object.Add<Burst>(muzzle, Burst::AlongX);
        fill(effect, object);
    });
}

Look RocketPod(const SoundPtr& sound) {
    return Fired(sound, {.path = Round::Path::Arch,
                         .body = Rocket(Fire, 2.6F),
                         .trail = {0xC8A08C, 1.3F, 0.45F},
                         .muzzle = Flash(Fire, 3),
                         .impact = Fireball(Fire, 7),
                         .impactSound = "Detonation"});
}

Look PulseBomb(const SoundPtr& sound) {
    return Fired(sound, {.body = Orb(Violet, 5.5F) + Throb(Violet, 6.5F),
                         .muzzle = ShockRing(Violet, 6),
                         .impact = Flash(Violet, 9) + ShockRing(Violet, 14) + ShockRing(Magenta, 9, 0.12F),
                         .impactSound = "Detonation"});
}

// The sprays at the tip use the colour of the beam, and the colour is passed once more for the
// muzzle flash that Streamed makes.
Look PulseRay(const SoundPtr& sound) {
    return Streamed(sound, {.beam = {Pulses, Cyan, 2.2F}, .tip = Welding(Cyan, 4.5F)}, Cyan, 6, 9);
}

Look Railgun(const SoundPtr& sound) {
    return Fired(sound, {.body = Tracer(Amber, 1.5F, 9),
                         .muzzle = Flash(Amber, 4.5F),
                         .impact = Flash(Amber, 5) + Sparks(Amber, 6, 7)});
}

Look RailgunHuge(const SoundPtr& sound) {
    // The second ring is wider than the flash and uses a deeper blue, so it stays visible around
    // the 9 unit flash as it grows to 11.
    return Fired(sound, {.body = Tracer(Ice, 2.4F, 14),
                         .trail = {Blue, 2.4F, 0.4F},
                         .muzzle = Flash(Ice, 6) + ShockRing(Ice, 7),
                         .impact = Flash(Ice, 9) + Sparks(Ice, 14, 14) + ShockRing(Blue, 11),
                         .impactSound = "Detonation"});
}

Look RepairRay(const SoundPtr& sound) {
    return Lased(sound, {.beam = {Helix, Green, 2, 5, LaserExposure},
                         .muzzle = Flash(Green, 3),
                         .tip = Mending(Green, 5),
                         .isHostile = false});
}

Look TurtleShield(const SoundPtr& sound) {
    // The dome loops, so it lasts as long as the object that Aura keeps on the ship; the ring of
    // 20 then spreads past its 14 units as the finish.
    const Spray dome{.shape = SparkShape::Bubble, .color = Cyan, .size = {12, 14}, .life = 1, .count = 2, .loop = true};
    return Aura(sound, {dome}, ShockRing(Cyan, 20));
}

Look ShockRay(const SoundPtr& sound) {
    return Streamed(sound, {.beam = {Arcs, Yellow, 3.6F}, .tip = Crackling(Yellow, 6)}, Yellow, 16, 7);
}

Look SelfRepair(const SoundPtr& sound) {
    // The size runs backwards, from 12 to 3, so the ring closes in on the ship where a shock ring
    // would spread from it.
    const Spray gathering{
        .shape = SparkShape::Ring, .color = Green, .size = {12, 3}, .life = 0.8F, .flat = true, .loop = true};
    return Aura(sound, Mending(Green, 8) + gathering, Flash(Green, 6));
}

Look XenoRay(const SoundPtr& sound) {
    return Custom<XenoRayWeaponEffect>(sound, Discharge(Magenta, 6),
                                       [beam = BeamLook(Plasma, Magenta, 1.7F, 2)](auto& ray, SceneObject& object) {
                                           ray.beamEffect = beam.AddTo(object);
                                           // Only the number of points is set here. No positions
                                           // are passed to AddTo, unlike for the other beams built
                                           // through Custom.
                                           ray.beamEffect->SetPointCount(4);
                                       });
}

Look AntiMissileLaser(const SoundPtr& sound) {
    return Lased(sound,
                 {.beam = {Plain, Red, 1.1F, 1, LaserExposure}, .muzzle = Flash(Red, 2), .tip = Welding(Red, 3)});
}

Look Flack(const SoundPtr& sound) {
    const BeamLook tracer(Lance, Amber, 1);
    const BeamLook pellets(Pellets, Amber, 1);
    const Spray shells{
        .shape = SparkShape::Star, .color = Amber, .size = {3, 1.5F}, .life = 0.5F, .count = 6, .reach = 5};
    const Spray smoke{.shape = SparkShape::Puff, .color = Smoke, .size = {1, 3}, .life = 1, .count = 5, .reach = 5};
    // Built outside the lambda, so all flack shots share one hit effect. The lambda copies only
    // the pointer.
    const ParticalEffectPtr hit = BurstEffect(Sparks(Fire, 8, 8) + shells + smoke, "Strike");
    return Custom<FlackWeaponEffect>(sound, Muzzle(Amber, 6), [=](auto& flack, SceneObject& object) {
        // The two lines have fixed lengths: the tracer reaches 26 units ahead, the pellets 20.
        flack.shotAEffect = tracer.AddTo(object, {Ahead(0), Ahead(26)});
        flack.shotBEffect = pellets.AddTo(object, {Ahead(0), Ahead(20)});
        flack.hitEffect = hit;
    });
}

Look Particle(const SoundPtr& sound) {
    const BeamLook beam(Plasma, Teal, 1.6F, 4);
    const BeamLook flare(Lance, Teal, 4);
    const ParticleSettings sparks{
        .rate = 35, .lifetime = {0.2F, 0.5F}, .speed = {5, 14}, .size = {1, 1.8F}, .stretch = 0.12F};
    return Custom<ParticleWeaponEffect>(sound, Flash(Teal, 4), [=](auto& ray, SceneObject& object) {
        // Both points start at the origin, so the beam has no length until its points are moved.
        ray.beamEffect = beam.AddTo(object, {Ahead(0), Ahead(0)});
        ray.impactEfffect = AddEmitter(object, sparks, Teal);
        // The flare is a child of the impact emitter and so moves along with it. It starts half a
        // unit ahead, runs 8 units back along the emitter's x axis and fades to clear at that end.
        ray.beamHitEffect = flare.AddTo(ray.impactEfffect->Object(), {Ahead(0.5F), Ahead(-8)});
        ray.beamHitEffect->SetEndColor(Color::Clear());
    });
}

Look Gauss(const SoundPtr& sound) {
    const BeamLook beam(Coils, Blue, 2.2F, 10);
    const ParticalEffectPtr hit = BurstEffect(Flash(Blue, 7) + ShockRing(Ice, 8) + Sparks(Ice, 9, 8), "Strike");
    return Custom<GaussWeaponEffect>(sound, Muzzle(Blue, 7), [=](auto& ray, SceneObject& object) {
        ray.beamEffect = beam.AddTo(object, {Ahead(0), Ahead(0)});
        ray.impactEfffect = hit;
    });
}

Look XenoRevive(const SoundPtr& sound) {
    const BeamLook beam(Helix, Acid, 0.4F, 3);
    const ParticleSettings spores{.rate = 25, .radius = 3, .lifetime = {0.6F, 1}, .speed = {1, 3}, .size = {1.5F, 3}};
    const ParticalEffectPtr revived = BurstEffect(Flash(Acid, 12) + ShockRing(Acid, 18) + ShockRing(Violet, 12, 0.2F));
    return Custom<XenoReviveWeaponEffect>(sound, Flash(Acid, 6), [=](auto& ray, SceneObject& object) {
        // Custom has no parameter for this, so the effect itself is marked as not hostile. Lased
        // and Aura set the same thing in the factory's pieces.
        ray.isHostile = false;
        ray.beamEffect = beam.AddTo(object, {Ahead(0), Ahead(0)});
        ray.impactEfffect = AddEmitter(object, spores, Acid);
        ray.completeEffect = revived;
    });
}

Look SwarmRocket(const SoundPtr& sound) {
    const ParticalEffectPtr hit = BurstEffect(Fireball(Rose, 4.5F), "Strike");
    // The orb takes the muzzle's place in Custom, but it has no end of its own, so it serves as
    // the body of the rocket in flight.
    return Custom<SwarmRocketEffect>(sound, Orb(Rose, 3.2F), [=](auto& rocket, SceneObject& object) {
        TrailLook{Rose, 1.2F, 0.5F}.AddTo(object);
        rocket.hitEffect = hit;
    });
}

Look X10RapidFire(const SoundPtr& sound) {
    constexpr int Bolts = 5;
    const SpraysPtr bolt = Share(Tracer(Yellow, 1.2F, 3.6F));
    const Spray stutter{.shape = SparkShape::Star, .color = Yellow, .size = {5, 2}, .life = 0.09F, .loop = true};
    return Custom<X10RapidFireEffect>(sound, {stutter}, [=](auto& gun, SceneObject& object) {
        for (int index = 0; index < Bolts; ++index) {
            // The five bolts are separate children reading one shared spray list. They alternate
            // sides: bolts 0, 2 and 4 sit 0.4 above the line of fire, 1 and 3 sit 0.4 below it.
            // AlongX makes each tracer point along the shot.
            gun.projectiles.emplace_back(AddBurst(object, bolt, Burst::AlongX));
            gun.projectiles.back()->SetLocalPosition({0, index % 2 == 0 ? 0.4F : -0.4F, 0});
        }
    });
}

Look MassDriver(const SoundPtr& sound) {
    const BeamLook lance(Lance, Fire, 1.7F);
    return Custom<MassDriverWeaponEffect>(sound, Muzzle(Fire, 11) + ShockRing(Fire, 9),
                                          [=](auto& driver, SceneObject& object) {
                                              driver.beamEffect = lance.AddTo(object, {Ahead(0), Ahead(55)});
                                          });
}

Look LightningGun(const SoundPtr& sound) {
    return Lased(sound, {.beam = {Plain, Ice, 1.6F, 1, LaserExposure},
                         .muzzle = Discharge(Ice, 4),
                         .tip = Crackling(Ice, 5),
                         .zigzag = true});
}

Look LightningGunAbility(const SoundPtr& sound) {
    // Same construction as LightningGun, with a wider arc pattern and larger sprays at both ends.
    return Lased(sound, {.beam = {Arcs, Violet, 4, 3, LaserExposure},
                         .muzzle = Discharge(Violet, 9),
                         .tip = Crackling(Violet, 11) + Throb(Violet, 9),
                         .zigzag = true});
}

using Effect = AnimationEffect;

// A recipe takes effect only through a row here. The enumerator also decides which sound the
// recipe receives.
constexpr std::pair<Effect, Look (*)(const SoundPtr&)> Looks[] = {
    {Effect::RocketPod, RocketPod},
    {Effect::PulseBomb, PulseBomb},
    {Effect::PulseRay, PulseRay},
    {Effect::Railgun, Railgun},
    {Effect::RailgunHuge, RailgunHuge},
    {Effect::RepairRay, RepairRay},
    {Effect::TurtleShield, TurtleShield},
    {Effect::ShockRay, ShockRay},
    {Effect::SelfRepair, SelfRepair},
    {Effect::XenoRay, XenoRay},
    {Effect::AntiMissileLaser, AntiMissileLaser},
    {Effect::Flack, Flack},
    {Effect::Particle, Particle},
    {Effect::Gauss, Gauss},
    {Effect::XenoRevive, XenoRevive},
    {Effect::SwarmRocket, SwarmRocket},
    {Effect::X10RapidFire, X10RapidFire},
    {Effect::MassDriver, MassDriver},
    {Effect::LightningGun, LightningGun},
    {Effect::LightningGunAbility, LightningGunAbility},
};

} // namespace

// Each callback holds its own copy of the table row. The sound is found by the name of the
// enumerator, so Effect::Railgun asks BattleSounds for "Railgun"; renaming an enumerator therefore
// changes which sound is requested. As the lookup sits inside the callback, registering needs no
// sounds to be loaded yet.
void RegisterShotLooks() {
    for (const auto& look : Looks) {
        WeaponEffectManager::RegisterEffect(
            look.first, [look] { return look.second(BattleSounds().Get(std::string(EnumName(look.first)))); });
    }
}

} // namespace Com::Brenmoor::Talvane::Battles
