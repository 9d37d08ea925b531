#pragma once

#include "battle/effects/ParticalEffect.h"

namespace Com::Brenmoor::Talvane::Battles {

/// Enters the look of every shot and every projectile.
void RegisterBattleEffects();

/// The end of an entity of that bounding radius.
ParticalEffectPtr DeathEffect(float radius);
ParticalEffectPtr WarpInEffect();
/// A flicker of the shield around `ship`, on the side that faces `shooter`.
void PlayShieldRipple(SceneObject& parent, const Vector3& ship, float radius, const Vector3& shooter);

} // namespace Com::Brenmoor::Talvane::Battles
