#pragma once

#include "battle/effects/shots/CustomWeaponEffect.h"
#include "engine/render/ParticleEmitter.h"

namespace Com::Brenmoor::Talvane::Battles {

// The rays that reach their target at once, hold until the impact and then fade. But for the xeno ray's, their lines
// are in the shot's own space.

/// Narrows after an explosion at its end.
class GaussWeaponEffect final : public CustomWeaponEffect {
public:
    Ref<LineRenderer> beamEffect;
    ParticalEffectPtr impactEfffect;

private:
    void Animate() override;
    void OnHit() override { PlayAtEnd(impactEfffect); }
};

/// Strikes sparks from its target, and then dims.
class ParticleWeaponEffect final : public CustomWeaponEffect {
public:
    Ref<LineRenderer> beamEffect;
    Ref<LineRenderer> beamHitEffect;
    Ref<ParticleEmitter> impactEfffect;

private:
    void Animate() override;
    void OnHit() override { impactEfffect->Stop(); }
};

class XenoRayWeaponEffect final : public CustomWeaponEffect {
public:
    Ref<LineRenderer> beamEffect;

private:
    void Animate() override;
};

/// A broad, writhing ray that brings a wreck back to life.
class XenoReviveWeaponEffect final : public CustomWeaponEffect {
public:
    Ref<LineRenderer> beamEffect;
    Ref<ParticleEmitter> impactEfffect;
    ParticalEffectPtr completeEffect;

private:
    void Animate() override;
    void OnHit() override;
};

} // namespace Com::Brenmoor::Talvane::Battles
