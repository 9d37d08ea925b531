#pragma once

#include "battle/effects/ProjectileVisual.h"
#include "battle/effects/WeaponEffectFactory.h"
#include "world/battle/AnimationEffect.h"

namespace Com::Brenmoor::Talvane::Battles {

/// Finds the look of a shot or of a projectile. Each is loaded once a battle, whether or not it is found. Factories
/// never change, so all shots of a kind share one.
class WeaponEffectManager {
public:
    using Loader = std::function<WeaponEffectFactoryPtr()>;

    static void RegisterEffect(AnimationEffect effect, Loader load);
    static std::string ResourceName(ProjectileEffect effect);

    /// Null for an effect that has no look.
    static WeaponEffectFactoryPtr GetEffect(AnimationEffect effect);
    /// A new visual that has been placed and fired; empty for a projectile that has no look.
    static Ref<ProjectileVisual> GetProjectile(SceneObject& parent, const BattleProjectileData& projectile);
    static void ClearEffectCache();
};

} // namespace Com::Brenmoor::Talvane::Battles
