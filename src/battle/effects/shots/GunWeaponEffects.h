#pragma once

#include "battle/effects/shots/CustomWeaponEffect.h"

namespace Com::Brenmoor::Talvane::Battles {

// The shots that are over at their impact.

/// A blast of pellets around a thin tracer. Both keep the length that they were built with.
class FlackWeaponEffect final : public CustomWeaponEffect {
public:
    ParticalEffectPtr hitEffect;
    Ref<LineRenderer> shotAEffect;
    Ref<LineRenderer> shotBEffect;

private:
    void Animate() override;
    void OnHit() override;
};

/// A lance of a fixed length, which narrows to nothing.
class MassDriverWeaponEffect final : public CustomWeaponEffect {
public:
    Ref<LineRenderer> beamEffect;

private:
    void Animate() override;
    void OnHit() override { Remove(); }
};

/// A rocket that swings out to one side, so that a salvo spreads and closes in again.
class SwarmRocketEffect final : public CustomWeaponEffect {
public:
    ParticalEffectPtr hitEffect;

private:
    void OnFire() override;
    void Animate() override;
    void OnHit() override;

    Vector3 fireThrough{0};
    float sinOffset = 0;
};

/// A few bolts that stream to the target three times over.
class X10RapidFireEffect final : public CustomWeaponEffect {
public:
    std::vector<Ref<SceneObject>> projectiles;

private:
    void Animate() override;
    void OnHit() override { Remove(); }
};

} // namespace Com::Brenmoor::Talvane::Battles
