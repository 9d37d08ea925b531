/*
 * Describes how each kind of projectile looks and registers a builder for it under the name that
 * WeaponEffectManager loads. Looks lists the recipes as plain data, and TemplateOf makes the parts
 * of a recipe that can be shared and returns a builder that assembles the components around them.
 * The built object stays inactive and serves as a template: GetProjectile copies it, gives the
 * copy its launch data, places it and switches it on.
 */
#include "battle/effects/EffectComponents.h"
#include "battle/effects/WeaponEffectManager.h"
#include "battle/effects/looks/BeamLook.h"
#include "battle/effects/looks/Sprays.h"
#include "battle/effects/looks/WeaponLooks.h"
#include "battle/effects/shots/JavalinPenetrationEffect.h"
#include "engine/render/Glow.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Resources.h"

namespace Com::Brenmoor::Talvane::Battles {

namespace {

using namespace Hue;

struct ProjectileLook {
    ProjectileEffect effect;
    Sprays body;
    // Its colour also tints the halo and the penetration line, so it matters even at width 0,
    // where no trail is drawn.
    TrailLook trail;
    Sprays muzzle;
    Sprays impact;
    const char* impactSound = "Detonation";
    /// The width of a flickering halo in the trail's colour.
    float flicker = 0;
    /// How far it goes on through what it hits.
    float penetration = 0;
};

Sprays Grenades() {
    Sprays grenades;
    for (const float offset : {0.0F, -1.8F, -3.6F}) {
        for (Spray spray : Orb(Yellow, 2.2F)) {
            // Each orb sits further back on the axis, so one burst shows three grenades in a row,
            // 1.8 apart.
            spray.offset = offset;
            grenades.push_back(spray);
        }
    }
    return grenades;
}

std::vector<ProjectileLook> Looks() {
    using enum ProjectileEffect;
    // Without a life it does not run out, and its spin counts turns per second: one turn in five
    // seconds here, one and a half turns a second for the thorns.
    const Spray mine{.shape = SparkShape::Mine, .color = Steel, .size = Vector2(2.6F), .spin = 0.2F};
    const Spray thorns{.shape = SparkShape::Mine, .color = Magenta, .size = Vector2(2.8F), .spin = 1.5F};
    const Spray spores{.color = Acid, .size = {1.4F, 0.6F}, .life = 1, .count = 12, .reach = 7};
    return {
        {.effect = Unknown,
         .body = Tracer(Steel, 1.3F, 4),
         .muzzle = Flash(Steel, 2),
         .impact = Flash(Steel, 3) + Sparks(Steel, 5, 5),
         .impactSound = "Strike"},
        {.effect = BluePulse,
         .body = Tracer(Blue, 2.4F, 8) + Orb(Cyan, 4),
         .muzzle = Flash(Cyan, 4),
         .impact = Flash(Cyan, 6) + ShockRing(Blue, 8),
         .impactSound = "Strike"},
        {.effect = RedPulse,
         .body = Orb(Red, 4.5F) + Throb(Red, 4.5F),
         .trail = {Red, 2, 0.2F},
         .muzzle = Flash(Red, 4),
         .impact = Flash(Red, 6) + Sparks(Red, 9, 10),
         .impactSound = "Strike"},
        {.effect = RedMissile,
         .body = Rocket(Red, 2.8F),
         .trail = {Fire, 1.6F, 0.6F},
         .muzzle = Flash(Fire, 4),
         .impact = Fireball(Fire, 10)},
        {.effect = BlueMissile,
         .body = Rocket(Cyan, 2.8F),
         .trail = {Blue, 1.8F, 0.7F},
         .muzzle = Flash(Blue, 4),
         .impact = Fireball(Blue, 7) + ShockRing(Cyan, 11)},
        {.effect = XenoMissile,
         .body = Orb(Acid, 3) + thorns,
         .trail = {Acid, 2, 0.5F},
         .muzzle = Flash(Magenta, 4),
         .impact = Discharge(Magenta, 9) + spores},
        {.effect = ENuke,
         .body = Orb(Cyan, 4) + Crackling(Ice, 6),
         .trail = {Cyan, 2.5F, 0.3F},
         .muzzle = Discharge(Cyan, 7),
         .impact = Discharge(Ice, 22) + ShockRing(Cyan, 34) + ShockRing(Blue, 24, 0.2F),
         .impactSound = "Death",
         .flicker = 7},
        {.effect = X10Cannon,
         .body = Tracer(Amber, 2.2F, 7),
         .trail = {Fire, 1.4F, 0.25F},
         .muzzle = Flash(Amber, 6) + Sparks(Amber, 6, 5),
         .impact = Blast(Fire, 7)},
        {.effect = TripleGren,
         .body = Grenades(),
         .muzzle = Flash(Yellow, 3),
         .impact =
             Fireball(Amber, 6) + ShockRing(Yellow, 8) + ShockRing(Yellow, 10, 0.12F) + ShockRing(Amber, 12, 0.24F)},
        {.effect = Javalin,
         .body = Tracer(Teal, 1.3F, 11),
         .trail = {Teal, 0.9F, 0.5F},
         .muzzle = Flash(Teal, 4),
         .impact = Flash(Teal, 6) + Sparks(Teal, 7, 6),
         .penetration = 12},
        {.effect = JavalinLarge,
         .body = Tracer(Violet, 1.8F, 14) + Crackling(Violet, 4),
         .trail = {Violet, 1.8F, 0.6F},
         .muzzle = Flash(Violet, 6) + ShockRing(Violet, 7),
         .impact = Flash(Violet, 10) + ShockRing(Violet, 12),
         .penetration = 20},
        {.effect = MineLauncher,
         .body = Throb(Red, 6) + mine,
         .trail = {.color = Red},
         .muzzle = ShockRing(Steel, 5),
         .impact = Blast(Red, 10),
         .flicker = 3},
    };
}

ObjectBuilder Penetration(std::uint32_t color, float depth) {
    const BeamLook line(BeamPattern::Lance, color, depth / 6);
    const SpraysPtr explosion = Share(Fireball(Fire, depth / 3));
    return [=](SceneObject& object) {
        const auto charge = [&](float share) -> SceneObject& {
            SceneObject& burst = AddBurst(object, explosion);
            // Local z is the way of flight, so for a depth of 12 the two charges sit 3 and 6
            // beyond the point of impact.
            burst.SetLocalPosition(Burst::AlongZ * depth * share);
            // A burst counts its age from when it is enabled, so a charge that waits inactive
            // plays from its beginning once it is switched on.
            burst.SetActive(false);
            return burst;
        };
        auto& effect = object.Add<JavalinPenetrationEffect>();
        // The points are local, so the line follows the rotation that JavalinProjectile::Hit
        // copies from the projectile.
        effect.line = line.AddTo(object, {Vector3(0), Burst::AlongZ * depth});
        effect.line->SetEndColor(Color::Clear());
        effect.explosion = charge(0.25F);
        effect.explosionB = charge(0.5F);
    };
}

void AddFlicker(SceneObject& parent, const MeshPtr& quad, std::uint32_t color) {
    SceneObject& halo = SceneObject::Create("Flicker", &parent);
    halo.Add<MeshRenderer>(quad, Glow::Dot()).Overrides().SetColor("_TintColor", Color::FromRgb(color));
    halo.Add<TranformBillboard>();
}

/// Whatever the instances can share is made once, here.
ObjectBuilder TemplateOf(const ProjectileLook& look) {
    const SpraysPtr body = Share(look.body);
    // The muzzle sound is named after the effect, so the enum and the entries in BattleSounds must
    // agree.
    const ParticalEffectPtr fire = BurstEffect(look.muzzle, std::string(EnumName(look.effect)).c_str());
    const ParticalEffectPtr hit = BurstEffect(look.impact, look.impactSound);
    const MeshPtr halo = look.flicker > 0 ? Mesh::Quad(Vector2(look.flicker)) : nullptr;
    const ObjectBuilder penetration = look.penetration > 0 ? Penetration(look.trail.color, look.penetration) : nullptr;
    // Keeps its own copies, because the looks are gone once RegisterProjectileLooks returns. The
    // shared pointers among them let all instances use the same sprays and effects.
    return [=, trail = look.trail](SceneObject& object) {
        if (penetration) {
            object.Add<JavalinProjectile>().secondaryHitEffect = penetration;
        }
        // Must come after the javalin is added, so that it is found through its base class and no
        // second visual joins it.
        ProjectileVisual& visual = object.GetOrAdd<ProjectileVisual>();
        visual.fireEffect = fire;
        visual.hitEffect = hit;
        object.Add<Burst>(body);
        trail.AddTo(object);
        if (halo) {
            AddFlicker(object, halo, trail.color);
        }
        // The template itself must not play. Activating a placed copy enables its burst, which
        // then starts at age 0.
        object.SetActive(false);
    };
}

} // namespace

// Has to run before the first GetProjectile of a kind, which would otherwise remember the miss
// until the cache is cleared.
void RegisterProjectileLooks() {
    for (const ProjectileLook& look : Looks()) {
        Resources::Register(WeaponEffectManager::ResourceName(look.effect), TemplateOf(look));
    }
}

} // namespace Com::Brenmoor::Talvane::Battles
