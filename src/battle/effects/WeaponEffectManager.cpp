/*
 * Finds factories and projectile templates through two caches that are filled on first use. Later
 * lookups answer from the cache even when its entry is empty, so loaders must be registered before
 * their effect is first requested. Clearing drops both caches but keeps the loaders, and the next
 * battle can load again.
 */
#include "battle/effects/WeaponEffectManager.h"

#include "engine/scene/Resources.h"

#include <map>

namespace Com::Brenmoor::Talvane::Battles {

namespace {

std::map<AnimationEffect, WeaponEffectManager::Loader> loaders;
std::map<AnimationEffect, WeaponEffectFactoryPtr> cachedWeaponEffects;
std::map<ProjectileEffect, Ref<ProjectileVisual>> cachedProjectileEffects;

} // namespace

void WeaponEffectManager::RegisterEffect(AnimationEffect effect, Loader load) {
    loaders[effect] = std::move(load);
}

std::string WeaponEffectManager::ResourceName(ProjectileEffect effect) {
    return "Projectiles/" + std::string(EnumName(effect));
}

WeaponEffectFactoryPtr WeaponEffectManager::GetEffect(AnimationEffect effect) {
    // try_emplace stores a null entry at once, so an effect without a loader is looked for once
    // until the cache is cleared.
    const auto [cached, isNew] = cachedWeaponEffects.try_emplace(effect);
    if (isNew && loaders.contains(effect)) {
        cached->second = loaders.at(effect)();
    }
    return cached->second;
}

Ref<ProjectileVisual> WeaponEffectManager::GetProjectile(SceneObject& parent, const BattleProjectileData& projectile) {
    const auto [cached, isNew] = cachedProjectileEffects.try_emplace(projectile.Effect);
    if (isNew && Resources::Contains(ResourceName(projectile.Effect))) {
        cached->second = Resources::Load<ProjectileVisual>(ResourceName(projectile.Effect));
    }
    if (!cached->second) {
        return nullptr;
    }
    const Ref<ProjectileVisual> visual = CopyOf(*cached->second, &parent);
    visual->Object().SetLayerWithChildren(parent.Layer());
    visual->Projectile = projectile;
    // Needs the launch data assigned just above, and comes before the activation so that what
    // starts then starts in the right place.
    visual->UpdatePosition();
    visual->Object().SetActive(true);
    visual->Fire();
    return visual;
}

void WeaponEffectManager::ClearEffectCache() {
    cachedWeaponEffects.clear();
    cachedProjectileEffects.clear();
}

} // namespace Com::Brenmoor::Talvane::Battles
