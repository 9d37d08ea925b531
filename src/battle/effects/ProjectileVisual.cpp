/*
 * Places a projectile by computing it afresh from its launch data and the battle clock, so skipped
 * frames add no error, and plays its fire and hit effects there.
 */
#include "battle/effects/ProjectileVisual.h"

#include "battle/GameWorld.h"

namespace Com::Brenmoor::Talvane::Battles {

void ProjectileVisual::UpdatePosition() {
    const Vector3 velocity(Projectile.VelocityX, Projectile.VelocityY, 0);
    const float flightTime = GameWorld::CurrentOffset - Projectile.CreateTimeStamp;
    Object().LookAlong(Normalized(velocity), {0, 0, -1});
    // Launched at 10 and seen at 12 with a speed of 30, it is 60 from its origin.
    Object().SetPosition(Vector3(Projectile.OriginX, Projectile.OriginY, 0) + velocity * flightTime);
}

void ProjectileVisual::Play(const ParticalEffectPtr& effect) {
    constexpr float EffectSeconds = 4;
    // Without this the effect would start where the last update left the projectile.
    UpdatePosition();
    if (effect) {
        effect->Effect(Object().Parent(), Object().Position(), EffectSeconds);
    }
}

void JavalinProjectile::Hit() {
    ProjectileVisual::Hit();
    if (!secondaryHitEffect) {
        return;
    }
    SceneObject& penetration = SceneObject::Build("Penetration", secondaryHitEffect, Object().Parent());
    penetration.SetPosition(Object().Position());
    penetration.SetRotation(Object().Rotation());
}

} // namespace Com::Brenmoor::Talvane::Battles
