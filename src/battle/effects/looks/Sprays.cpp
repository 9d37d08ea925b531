/*
 * Composes the building blocks of weapon looks as plain lists of Spray settings, scaled from a
 * colour and a size. Nothing appears in the scene until a list reaches a Burst. The plus operators
 * join lists into larger pieces, Share freezes the result for use by many bursts, and AddBurst or
 * BurstEffect turns it into a scene object or a reusable effect. Pieces with looping sprays go on
 * until their object is gone.
 */
#include "battle/effects/looks/Sprays.h"

#include "battle/effects/looks/BattleSounds.h"

namespace Com::Brenmoor::Talvane::Battles {

using enum SparkShape;

// The star shrinks while the glow swells: at size 4 the star goes from 5.6 to 2.4 and the glow
// from 4 to 4.8.
Sprays Flash(std::uint32_t color, float size) {
    return {{.shape = Glow, .color = color, .size = {size, size * 1.2F}, .life = 0.35F},
            {.shape = Star, .color = color, .size = {size * 1.4F, size * 0.6F}, .life = 0.25F, .hot = true}};
}

Sprays Muzzle(std::uint32_t color, float size) {
    // The narrow cone only looks like a tongue of flame when the burst's axis follows the shot, as
    // Custom arranges with AlongX.
    return Flash(color, size * 0.6F) + Spray{.shape = Comet,
                                             .color = color,
                                             .size = {size / 8, size / 14},
                                             .life = 0.3F,
                                             .count = 4,
                                             .reach = size,
                                             .cone = 22,
                                             .stretch = 5,
                                             .hot = true};
}

Sprays Sparks(std::uint32_t color, float size, int count) {
    // Size drives reach and life, not the width of a spark. At size 8 sparks reach 4.8 units and
    // live 0.6 seconds.
    return {{.shape = Comet,
             .color = color,
             .size = {0.75F, 0.35F},
             .life = 0.4F + size / 40,
             .count = count,
             .reach = size * 0.6F,
             .stretch = 4,
             .hot = true}};
}

Sprays ShockRing(std::uint32_t color, float size, float delay) {
    // Larger rings live a little longer: 14 units take 0.65 seconds. The delay lets a second ring
    // trail the first.
    return {{.shape = Ring,
             .color = color,
             .size = {size * 0.1F, size},
             .life = 0.45F + size / 70,
             .delay = delay,
             .opacity = 0.85F,
             .hot = true,
             .flat = true}};
}

Sprays Discharge(std::uint32_t color, float size) {
    return Flash(color, size * 0.6F) +
           Spray{.shape = Crackle, .color = color, .size = {size * 0.6F, size}, .life = 0.45F, .count = 2, .hot = true};
}

Sprays Fireball(std::uint32_t color, float size) {
    // Bigger explosions burn longer. Size 7 gives 0.83 seconds and 11 sparks; its smoke starts
    // 0.12 seconds late and lives 1.08 seconds, so it outlasts the fire. The cap of 1.8 on smoke
    // takes hold from a size of about 21.
    const float life = 0.55F + size / 25;
    return Flash(color, size) + Sparks(Hue::Amber, size * 1.3F, 4 + RoundToInt(size)) +
           Sprays{{.shape = Puff,
                   .color = color,
                   .size = {size * 0.25F, size * 0.65F},
                   .life = life,
                   .count = 5,
                   .reach = size * 0.3F,
                   .opacity = 0.8F,
                   .spin = 0.05F},
                  {.shape = Puff,
                   .color = Hue::Amber,
                   .size = {size * 0.2F, size * 0.45F},
                   .life = life * 0.7F,
                   .count = 3,
                   .reach = size * 0.15F,
                   .hot = true},
                  {.shape = Puff,
                   .color = Hue::Smoke,
                   .size = {size * 0.3F, size * 0.75F},
                   .life = std::min(life * 1.3F, 1.8F),
                   .count = 3,
                   .reach = size * 0.45F,
                   .delay = 0.12F,
                   .opacity = 0.4F,
                   .spin = 0.04F}};
}

Sprays Blast(std::uint32_t color, float size) {
    // The ring spreads to twice the size of the fireball. Debris grows in number with size, so a
    // blast of 20 throws 13 shards.
    return Fireball(color, size) + ShockRing(color, size * 2) +
           Spray{.shape = Shard,
                 .color = Hue::Steel,
                 .size = {0.5F + size / 30, 0.4F},
                 .life = 1.7F,
                 .count = 3 + RoundToInt(size / 2),
                 .reach = size * 0.9F,
                 .spin = 2};
}

Sprays Orb(std::uint32_t color, float size) {
    // The smaller glow names no colour and keeps the default of Spray, which sets the core apart
    // from the coloured halo.
    return {{.shape = Glow, .color = color, .size = Vector2(size)}, {.shape = Glow, .size = Vector2(size * 0.45F)}};
}

Sprays Tracer(std::uint32_t color, float width, float length) {
    // The head of a comet lies this far from its middle.
    constexpr float Head = 0.35F;
    // The negative offset pulls the stretched comet back until its head lies on the object's
    // position. A tracer 9 long has its head 3.15 ahead of the middle and is moved back by 3.15.
    // The core is 0.45 * 1.3 = 0.585 as long, hence the factor of 0.6 that brings both heads
    // together. The width divides the length and must not be zero.
    return {{.shape = Comet,
             .color = color,
             .size = Vector2(width),
             .cone = 0,
             .stretch = length / width,
             .offset = -length * Head},
            {.shape = Comet,
             .size = Vector2(width * 0.45F),
             .cone = 0,
             .stretch = length / width * 1.3F,
             .offset = -length * Head * 0.6F}};
}

Sprays Rocket(std::uint32_t flame, float length) {
    // Half the length stretched twice gives a body of the full length. Glow and exhaust are set
    // back by about half the length, which puts them at the tail, and the exhaust streams
    // backwards.
    return {{.shape = Dart, .color = Hue::Steel, .size = Vector2(length / 2), .cone = 0, .stretch = 2},
            {.shape = Glow, .color = flame, .size = Vector2(length), .offset = -length * 0.55F},
            {.shape = Puff,
             .color = flame,
             .size = {length * 0.3F, length * 0.55F},
             .life = 0.22F,
             .count = 4,
             .reach = length * 1.6F,
             .cone = 7,
             .offset = -length * 0.5F,
             .hot = true,
             .backwards = true,
             .loop = true}};
}

Sprays Throb(std::uint32_t color, float size) {
    return {{.shape = Ring, .color = color, .size = {size * 0.25F, size}, .life = 0.45F, .count = 2, .loop = true}};
}

Sprays Crackling(std::uint32_t color, float size) {
    return {{.shape = Crackle,
             .color = color,
             .size = {size * 0.8F, size},
             .life = 0.16F,
             .count = 2,
             .hot = true,
             .loop = true}};
}

Sprays Welding(std::uint32_t color, float size) {
    return {{.shape = Glow, .color = color, .size = {size * 0.7F, size}, .life = 0.18F, .count = 2, .loop = true},
            {.shape = Comet,
             .color = color,
             .size = {0.6F, 0.3F},
             .life = 0.3F,
             .count = 4,
             .reach = size,
             .stretch = 4,
             .hot = true,
             .loop = true}};
}

Sprays Mending(std::uint32_t color, float size) {
    // The number of plus signs follows the size, so 5 gives five and anything under 0.5 gives
    // none.
    return {{.shape = Glow, .color = color, .size = Vector2(size), .opacity = 0.3F},
            {.shape = Plus,
             .color = color,
             .size = {1.3F, 2.2F},
             .life = 0.9F,
             .count = RoundToInt(size),
             .reach = size * 0.7F,
             .loop = true}};
}

Sprays operator+(Sprays first, const Sprays& second) {
    // `first` is a copy, so adding a list to itself reads a different vector from the one that
    // grows.
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

Sprays operator+(Sprays first, const Spray& second) {
    first.push_back(second);
    return first;
}

SpraysPtr Share(Sprays sprays) {
    // The list becomes const because several bursts may read it at once. Callers must expect null
    // when there is nothing to show.
    return sprays.empty() ? nullptr : std::make_shared<const Sprays>(std::move(sprays));
}

SceneObject& AddBurst(SceneObject& parent, const SpraysPtr& sprays, const Vector3& axis) {
    // Returns the new child and not its Burst, so the caller can move it, as X10RapidFire does.
    return SceneObject::Create("Burst", &parent).Add<Burst>(sprays, axis).Object();
}

ParticalEffectPtr BurstEffect(Sprays sprays, const char* sound) {
    // With no sprays the sound is dropped too, even if one was named.
    if (sprays.empty()) {
        return nullptr;
    }
    const auto build = [shared = Share(std::move(sprays))](SceneObject& object) { object.Add<Burst>(shared); };
    // The sound is looked up now, when the effect is made, and not at each hit.
    return std::make_shared<ExplosionEffect>(build, sound ? BattleSounds().Get(sound) : nullptr);
}

} // namespace Com::Brenmoor::Talvane::Battles
