#pragma once

#include "battle/effects/ParticalEffect.h"
#include "battle/effects/looks/Burst.h"

namespace Com::Brenmoor::Talvane::Battles {

/// The colours of weapons.
namespace Hue {
inline constexpr std::uint32_t White = 0xFFFFFF;
inline constexpr std::uint32_t Steel = 0xC4D0E0;
inline constexpr std::uint32_t Smoke = 0x6E6670;
inline constexpr std::uint32_t Red = 0xFF3030;
inline constexpr std::uint32_t Fire = 0xFF5A14;
inline constexpr std::uint32_t Amber = 0xFFA42C;
inline constexpr std::uint32_t Yellow = 0xFFE83C;
inline constexpr std::uint32_t Acid = 0xA4FF1E;
inline constexpr std::uint32_t Green = 0x2CFF78;
inline constexpr std::uint32_t Teal = 0x1EF0C8;
inline constexpr std::uint32_t Cyan = 0x28C8FF;
inline constexpr std::uint32_t Ice = 0x96C8FF;
inline constexpr std::uint32_t Blue = 0x3264FF;
inline constexpr std::uint32_t Violet = 0x9B4BFF;
inline constexpr std::uint32_t Magenta = 0xFF32C8;
inline constexpr std::uint32_t Rose = 0xFF6E8C;
} // namespace Hue

// The pieces that the looks of weapons are put together from. A size is about the width of the whole piece.

// What happens once.

Sprays Flash(std::uint32_t color, float size);
/// A tongue of flame along the axis.
Sprays Muzzle(std::uint32_t color, float size);
Sprays Sparks(std::uint32_t color, float size, int count);
Sprays ShockRing(std::uint32_t color, float size, float delay = 0);
Sprays Discharge(std::uint32_t color, float size);
/// Flash, fire, sparks and smoke.
Sprays Fireball(std::uint32_t color, float size);
/// A fireball with a shock ring and debris.
Sprays Blast(std::uint32_t color, float size);

// What goes on for as long as its object lives.

Sprays Orb(std::uint32_t color, float size);
Sprays Tracer(std::uint32_t color, float width, float length);
/// A body with a flame and exhaust.
Sprays Rocket(std::uint32_t flame, float length);
Sprays Throb(std::uint32_t color, float size);
Sprays Crackling(std::uint32_t color, float size);
/// The place where a ray burns.
Sprays Welding(std::uint32_t color, float size);
Sprays Mending(std::uint32_t color, float size);

Sprays operator+(Sprays first, const Sprays& second);
Sprays operator+(Sprays first, const Spray& second);
/// Null for no sprays.
SpraysPtr Share(Sprays sprays);
/// A burst on a new child.
SceneObject& AddBurst(SceneObject& parent, const SpraysPtr& sprays, const Vector3& axis = Burst::AlongZ);
/// Null for no sprays. `sound` names a battle sound.
ParticalEffectPtr BurstEffect(Sprays sprays, const char* sound = nullptr);

} // namespace Com::Brenmoor::Talvane::Battles
