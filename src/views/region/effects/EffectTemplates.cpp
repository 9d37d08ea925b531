/*
 * Gives each activity visual its parts. RegisterActivityEffects hands Resources one build function
 * for each visual type, under the type's ResourceName; the function gets the component and adds
 * beams, sprays, domes or emitters to it. Looks and sprays that are held in static variables are
 * made on the first build and shared by later ones.
 */
#include "battle/effects/looks/BattleSounds.h"
#include "battle/effects/looks/BeamLook.h"
#include "battle/effects/looks/Sprays.h"
#include "views/region/effects/Dome.h"
#include "views/region/effects/EntityBeamVisual.h"
#include "views/region/effects/EntityBombardmentVisual.h"
#include "views/region/effects/EntityStateVisuals.h"

namespace Com::Brenmoor::Talvane::Regions::Entities {

namespace {

using namespace Battles;

/// Of the visual that the effect is being built on.
float RadiusUnder(const Component& effect) {
    const Ref<RegionEntityVisual> visual = effect.GetInParents<RegionEntityVisual>();
    // Without such a visual above it, the effect is built for a radius of 1.
    return visual ? visual->ShieldRadius : 1;
}

// Sets all three references, since EntityBeamVisual uses them in each update without a check. The
// two points of the beam are only placeholders until the first update that has a target.
void BuildBeam(EntityBeamVisual& beam, const BeamLook& look, const SpraysPtr& source, const SpraysPtr& target) {
    beam.beamEffect = look.AddTo(beam.Object(), {Vector3(0), Vector3(0)});
    beam.sourceEffect = AddBurst(beam.Object(), source);
    beam.targetEffect = AddBurst(beam.Object(), target);
}

void BuildMining(EntityMiningVisual& beam) {
    static const BeamLook look(BeamPattern::Plasma, Hue::Amber, 1.7F, 2);
    static const Spray dust{.shape = SparkShape::Puff,
                            .color = Hue::Fire,
                            .size = {1, 3.2F},
                            .life = 1.4F,
                            .count = 5,
                            .reach = 3,
                            .opacity = 0.5F,
                            .loop = true};
    static const SpraysPtr source = Share(Orb(Hue::Amber, 3));
    static const SpraysPtr target = Share(Welding(Hue::Amber, 5) + Orb(Hue::Fire, 3) + dust);
    BuildBeam(beam, look, source, target);
}

// Source and target keep their meaning here although this beam flows towards its source: the
// direction is chosen in the constructor of EntitySalvageVisual, not by swapping the sprays.
void BuildSalvage(EntitySalvageVisual& beam) {
    static const BeamLook look(BeamPattern::Coils, Hue::Teal, 0.9F, 7, 1);
    static const Spray scrap{.shape = SparkShape::Shard,
                             .color = Hue::Steel,
                             .size = {0.7F, 0.3F},
                             .life = 1.2F,
                             .count = 6,
                             .reach = -4,
                             .spin = 1,
                             .loop = true};
    static const SpraysPtr source = Share(Orb(Hue::Teal, 3));
    static const SpraysPtr target = Share(Orb(Hue::Teal, 4) + Throb(Hue::Teal, 5) + scrap);
    BuildBeam(beam, look, source, target);
}

void BuildMissile(SceneObject& object) {
    static const ParticalEffectPtr blast = BurstEffect(Fireball(Hue::Fire, 6) + ShockRing(Hue::Cyan, 9), "Detonation");
    static const SpraysPtr warhead = Share(Orb(Hue::Amber, 2.6F));

    // Must come before the missile component is added. Its OnEnable calls Restart, which uses the
    // trail and the warhead that are set only further down. It also keeps the template itself from
    // flying.
    object.SetActive(false);
    object.SetLayer(Layer::World);
    TrailLook{.color = Hue::Fire, .width = 0.5F, .seconds = 1.3F}.AddTo(object);
    BombardmentMissile& missile = object.Add<BombardmentMissile>();
    missile.effect = blast;
    // Starts and ends at 0, so that the missile leaves from its start and arrives exactly at its
    // end. The swerve is widest at 42% of the way. At 12% it is 0.45 of the full 4 units, or 1.8.
    missile.offsetCurve = Curve::Smooth({{0, 0}, {0.12F, 0.45F}, {0.42F, 1}, {0.85F, 0.35F}, {1, 0}});
    missile.warhead = AddBurst(object, warhead);
    // This is the renderer that TrailLook has put on the object, so the look has to be added
    // first.
    missile.trail = object.Get<TrailRenderer>();
    missile.trail->SetSpacing(0.4F);
}

void BuildBombardment(EntityBombardmentVisual& bombardment) {
    // The template stays inactive under the bombardment, and Fire makes a copy of it for each
    // shot.
    bombardment.missile = SceneObject::Build("Missile", BuildMissile, &bombardment.Object()).Get<BombardmentMissile>();
    bombardment.fireSound = BattleSounds().Get("RedMissile");
}

void BuildShield(EntityShieldVisual& shield) {
    // Left one unit across. EntityShieldVisual::Set scales it to the entity.
    shield.shieldEffect = AddDome(shield.Object(), Color::FromRgb(Hue::Cyan));
}

void BuildWarp(EntityWarpVisual& warp) {
    // Read once, while building, so the effect must already hang under its entity's visual. A
    // later change of ShieldRadius does not reach the emitter.
    const float radius = RadiusUnder(warp);
    warp.warpEffect = warp.Add<ParticleEmitter>(ParticleSettings{
        .rate = 110,
        .shape = EmitterShape::Circle,
        .radius = radius,
        .lifetime = {0.7F, 1.4F},
        .speed = {4, 12},
        .size = {0.4F, 1},
        .stretch = 0.3F,
        .startColor = Color::FromRgb(Hue::Ice),
        .endColor = Color::FromRgb(Hue::Blue),
        .alphaOverLife = {{0, 0}, {0.25F, 1}, {1, 0}},
    });
}

void BuildProtection(EntityProtectionVisual& protection) {
    static const SpraysPtr pulse = Share({{.shape = SparkShape::Ring,
                                           .color = Hue::Green,
                                           .size = {1, 1.4F},
                                           .life = 1.8F,
                                           .opacity = 0.5F,
                                           .flat = true,
                                           .loop = true}});
    SceneObject& dome = AddDome(protection.Object(), Color::FromRgb(Hue::Green));
    // The dome is one unit across, so a factor of 2 would match the shield's bubble. With 2.4 it
    // lies a fifth further out and the two can be told apart: for a radius of 5 it is 12 across
    // and the shield 10.
    dome.SetLocalScale(Vector3(2.4F * RadiusUnder(protection)));
    AddBurst(dome, pulse);
}

// The type is deduced from the function's parameter, so a build function cannot end up under
// another visual's name.
template <class Effect>
void Register(void (*build)(Effect&)) {
    Resources::Register<Effect>(Effect::ResourceName, build);
}

} // namespace

// A new activity visual needs a build function and a line here.
void RegisterActivityEffects() {
    Register(BuildMining);
    Register(BuildSalvage);
    Register(BuildBombardment);
    Register(BuildShield);
    Register(BuildWarp);
    Register(BuildProtection);
}

} // namespace Com::Brenmoor::Talvane::Regions::Entities
