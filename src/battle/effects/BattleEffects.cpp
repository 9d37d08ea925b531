/*
 * Puts together the effects for deaths, warp-ins and shield hits from sprays, meshes and small
 * components. What can be reused is kept in function statics: death effects by rounded size, the
 * wormhole's mesh and material, and the ripple's sprays. Callers get an effect to play later,
 * except for the ripple, which is placed in the scene at once.
 */
#include "battle/effects/BattleEffects.h"

#include "battle/effects/EffectComponents.h"
#include "battle/effects/WeaponEffectManager.h"
#include "battle/effects/looks/BattleSounds.h"
#include "battle/effects/looks/Sprays.h"
#include "battle/effects/looks/WeaponLooks.h"
#include "engine/render/MeshRenderer.h"

#include <map>

namespace Com::Brenmoor::Talvane::Battles {

namespace {

constexpr int SmallestDeath = 6;
constexpr int LargestDeath = 24;
constexpr float RippleSeconds = 0.5F;
/// A shield stands off from the hull.
constexpr float ShieldWidthPerRadius = 2.7F;

// Lengths grow with the size while the lives given here stay fixed: at 12 the afterblast's size
// runs from 1.8 to 6, and the ring gets 16.8.
Sprays Death(float size) {
    const Spray glare{.size = {size / 6, size / 20}, .life = 0.5F, .cone = 0, .stretch = 22};
    const Spray afterblast{.shape = SparkShape::Puff,
                           .color = Hue::Fire,
                           .size = {size * 0.15F, size * 0.5F},
                           .life = 0.9F,
                           .count = 4,
                           .reach = size * 0.5F,
                           .delay = 0.25F,
                           .hot = true};
    return Blast(Hue::Fire, size) + glare + afterblast + ShockRing(Hue::Ice, size * 1.4F, 0.25F);
}

void AddWormhole(SceneObject& parent) {
    static const MaterialPtr material = std::make_shared<Material>("Wormhole", BlendMode::Additive);
    static const MeshPtr disc = [] {
        MeshPtr quad = Mesh::Quad();
        std::vector<Vector3> corners = quad->Positions();
        // PulseWave flattens y and grows x and z, so the quad's corners are moved into the x-z
        // plane. The turn by 90 degrees below stands the disc back up into the battle plane.
        for (Vector3& corner : corners) {
            std::swap(corner.y, corner.z);
        }
        quad->SetPositions(std::move(corners));
        return quad;
    }();
    SceneObject& wormhole = SceneObject::Create("Wormhole", &parent);
    wormhole.SetLocalEulerAngles({90, 0, 0});
    wormhole.Add<MeshRenderer>(disc, material);
    // All wormholes share one material, so the colours are set on the renderer instead.
    wormhole.Add<WormholeMaterial>(Color::FromRgb(Hue::Cyan), Color::FromRgb(Hue::Violet));
    PulseWave& wave = wormhole.Add<PulseWave>();
    wave.size = 18;
    wave.duration = 0.45F;
}

} // namespace

void RegisterBattleEffects() {
    // The cache is emptied before the looks are entered, so that this can run again without
    // keeping effects from an earlier run.
    WeaponEffectManager::ClearEffectCache();
    RegisterShotLooks();
    RegisterProjectileLooks();
}

ParticalEffectPtr DeathEffect(float radius) {
    static std::map<int, ParticalEffectPtr> bySize;
    // A radius of 2 gives 11, 0.2 gives the least, 6, and 7 is cut from 26 to 24. Rounding to
    // whole sizes limits the map to 19 effects.
    const int size = Clamp(RoundToInt(5 + 3 * radius), SmallestDeath, LargestDeath);
    ParticalEffectPtr& effect = bySize[size];
    if (!effect) {
        effect = BurstEffect(Death(static_cast<float>(size)), "Death");
    }
    return effect;
}

ParticalEffectPtr WarpInEffect() {
    const Spray inflow{.shape = SparkShape::Comet,
                       .color = Hue::Ice,
                       .size = {0.6F, 0.3F},
                       .life = 0.8F,
                       .count = 14,
                       .reach = -16,
                       .stretch = 7};
    // The sprays are shared by each object this builds. Unlike a death effect, the effect itself
    // is made anew on every call.
    const auto build = [sprays = Share(Flash(Hue::Cyan, 12) + ShockRing(Hue::Cyan, 20) + inflow)](SceneObject& object) {
        object.Add<Burst>(sprays);
        AddWormhole(object);
    };
    return std::make_shared<ExplosionEffect>(build, BattleSounds().Get("WarpIn"));
}

void PlayShieldRipple(SceneObject& parent, const Vector3& ship, float radius, const Vector3& shooter) {
    // The ripple is about one unit in size, so one list serves every ship and the object's scale
    // does the rest: a radius of 2 gives 5.4.
    static const SpraysPtr ripple = Share({{.shape = SparkShape::Ripple,
                                            .color = Hue::Cyan,
                                            .size = {0.94F, 1.04F},
                                            .life = RippleSeconds,
                                            .cone = 0,
                                            .opacity = 0.6F,
                                            .flat = true}});
    SceneObject& object = AddBurst(parent, ripple);
    object.SetPosition(ship);
    // The up direction is the plane's normal, so it cannot line up with a direction between two
    // points in the battle plane.
    object.LookAlong(shooter - ship, {0, 0, -1});
    object.SetLocalScale(Vector3(radius * ShieldWidthPerRadius));
    object.DestroyAfter(RippleSeconds);
}

} // namespace Com::Brenmoor::Talvane::Battles
