#pragma once

#include "battle/effects/ParticalEffect.h"
#include "world/battle/BattleProjectileData.h"

namespace Com::Brenmoor::Talvane::Battles {

/// Shows one of the server's projectiles. Its place depends on nothing but the battle time, and its z axis points
/// where it flies.
class ProjectileVisual : public Component {
public:
    void UpdatePosition();
    virtual void Fire() { Play(fireEffect); }
    virtual void Hit() { Play(hitEffect); }

    BattleProjectileData Projectile;
    ParticalEffectPtr hitEffect;
    ParticalEffectPtr fireEffect;

private:
    void Play(const ParticalEffectPtr& effect);
};

/// A projectile that goes on through what it hits.
class JavalinProjectile final : public ProjectileVisual {
public:
    void Hit() override;

    ObjectBuilder secondaryHitEffect;
};

} // namespace Com::Brenmoor::Talvane::Battles
