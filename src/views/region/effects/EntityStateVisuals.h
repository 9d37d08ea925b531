#pragma once

#include "engine/render/ParticleEmitter.h"
#include "views/region/effects/ActivityEffect.h"

namespace Com::Brenmoor::Talvane::Regions::Entities {

/// The bubble of a shield, for as long as that has any strength.
class EntityShieldVisual final : public Component, public ActivityEffect<EntityShieldVisual> {
public:
    static constexpr char ResourceName[] = "Region/EntityShieldVisual";

    static bool IsRequired(const RegionEntityVisual& visual);

    void Set(RegionEntityVisual& visual);

    /// One unit across.
    Ref<SceneObject> shieldEffect;

protected:
    void OnUpdate() override;

private:
    Ref<RegionEntityVisual> parent;
};

/// The light that gathers around a fleet which is about to warp.
class EntityWarpVisual final : public Component,
                               public AnimationEffect<EntityWarpVisual, RegionEntityAnimationType::Warping> {
public:
    static constexpr char ResourceName[] = "Region/EntityWarpVisual";

    /// Lets the particles that are under way fade, and then goes.
    void Remove();

    Ref<ParticleEmitter> warpEffect;
};

/// Marks an entity that cannot be attacked yet.
class EntityProtectionVisual final : public Component, public ActivityEffect<EntityProtectionVisual> {
public:
    static constexpr char ResourceName[] = "Region/EntityProtectionVisual";

    static bool IsRequired(const RegionEntityVisual& visual);
};

} // namespace Com::Brenmoor::Talvane::Regions::Entities
