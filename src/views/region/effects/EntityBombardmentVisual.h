#pragma once

#include "battle/effects/ParticalEffect.h"
#include "engine/render/Curve.h"
#include "engine/render/TrailRenderer.h"
#include "views/region/effects/ActivityEffect.h"

namespace Com::Brenmoor::Talvane::Regions::Entities {

/// Swerves to its end point in two seconds and explodes there, and then stays as long again while its trail fades.
class BombardmentMissile final : public Component {
public:
    void Restart();
    bool IsClear() const { return life > 2; }

    Vector3 start{0};
    Vector3 end{0};
    /// Swerves to the left instead of the right.
    bool invert = false;

    // Set by the template.
    Battles::ParticalEffectPtr effect;
    /// The share of the full swerve at each share of the way.
    Curve offsetCurve;
    Ref<TrailRenderer> trail;
    Ref<SceneObject> warhead;

protected:
    void OnEnable() override { Restart(); }
    void OnDisable() override;
    void OnUpdate() override;

private:
    Vector3 offset{0};
    bool exploded = false;
    /// 1 on arrival.
    float life = 0;
};

/// Fires a missile a second, to alternate sides. The missiles belong to the view, so they outlast the bombardment.
class EntityBombardmentVisual final
    : public AimedEffect,
      public AnimationEffect<EntityBombardmentVisual, RegionEntityAnimationType::Bombardment> {
public:
    static constexpr char ResourceName[] = "Region/EntityBombardmentVisual";

    /// The hidden original.
    Ref<BombardmentMissile> missile;
    Battles::SoundPtr fireSound;

protected:
    void OnLateUpdate() override;

private:
    void Fire();

    float lastFire = 0;
    int fireCount = 0;
};

} // namespace Com::Brenmoor::Talvane::Regions::Entities
