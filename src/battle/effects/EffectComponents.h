#pragma once

#include "battle/effects/ParticalEffect.h"
#include "engine/render/ParticleEmitter.h"

namespace Com::Brenmoor::Talvane::Battles {

// Small behaviours for the objects of effects. They run on game time, not on the battle clock.

/// Makes the mesh on its object, which lies in the x-z plane, grow and fade. The fade takes twice as long.
class PulseWave final : public Component {
public:
    float size = 0.1F;
    float duration = 1;
    /// The phase to begin at.
    float offset = 0;
    bool loop = false;
    /// Shrinks and appears instead.
    bool invert = false;
    float minSize = 0;
    float maxSize = 1;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void Draw();

    float scaleTime = 0;
    float alphaTime = 0;
};

/// Gives the renderer on its object the two colours of a wormhole, and then removes itself.
class WormholeMaterial final : public Component {
public:
    WormholeMaterial(Color tintA, Color tintB) : tintA(tintA), tintB(tintB) {}

protected:
    void OnCreate() override;

private:
    Color tintA;
    Color tintB;
};

/// Turns its object to face the world camera, and makes its size flicker.
class TranformBillboard final : public Component {
protected:
    void OnLateUpdate() override;
};

/// Plays a sound in every frame in which an emitter has more particles than before, or fewer.
class ParticleSounds final : public Component {
public:
    explicit ParticleSounds(ParticleEmitter& targetParticleSystem) : targetParticleSystem(targetParticleSystem) {}

    SoundPtr OnBirthSound;
    SoundPtr OnDeathSound;

protected:
    void OnUpdate() override;

private:
    Ref<ParticleEmitter> targetParticleSystem;
    int numberOfParticles = 0;
};

} // namespace Com::Brenmoor::Talvane::Battles
