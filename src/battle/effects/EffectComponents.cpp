/*
 * Small behaviours that each change the object they sit on, or play its sounds, without calling
 * one another. Colours go through the renderer's overrides, so that objects sharing a material can
 * differ.
 */
#include "battle/effects/EffectComponents.h"

#include "base/Random.h"
#include "engine/scene/Time.h"
#include "runtime/StaticCameras.h"
#include "ui/render/Easing.h"

namespace Com::Brenmoor::Talvane::Battles {

void PulseWave::OnCreate() {
    Draw();
    scaleTime = alphaTime = offset;
}

void PulseWave::OnUpdate() {
    const float step = Ratio(Time::Delta(), duration);
    scaleTime = Clamp01(scaleTime + step);
    alphaTime = Clamp01(alphaTime + step / 2);
    Draw();
    // The loop waits for the slower fade: with a duration of 0.45 a round takes 0.9 s, and the
    // second half is spent at full size.
    if (loop && alphaTime >= 1) {
        scaleTime = alphaTime = 0;
    }
}

void PulseWave::Draw() {
    constexpr Vector3 FlatRing{1, 0.2F, 1};
    const auto phase = [this](float time) { return invert ? 1 - time : time; };
    const float faded = Easing::EaseIn(phase(alphaTime), EasingType::Quadratic);
    Get<Renderer>()->Overrides().SetColor("_TintColor", Lerp(Color::White(), Color::Clear(), faded));
    // Growth is fast at first: halfway through the duration the scale is already 0.75 of its full
    // value, while the fade has barely begun.
    const float grown = Clamp(Easing::EaseOut(phase(scaleTime), EasingType::Quadratic), minSize, maxSize);
    Object().SetLocalScale(FlatRing * size * grown);
}

void WormholeMaterial::OnCreate() {
    MaterialProperties& overrides = Get<Renderer>()->Overrides();
    overrides.SetColor("_TintColorA", tintA);
    overrides.SetColor("_TintColorB", tintB);
    DestroyComponent();
}

void TranformBillboard::OnLateUpdate() {
    constexpr float SmallestScale = 0.75F;
    if (const Ref<Camera> camera = StaticCameras::World_Camera()) {
        Object().LookAlong(-camera->Object().Forward());
    }
    Object().SetLocalScale(Vector3(Random::Default().Range(SmallestScale, 1.0F)));
}

void ParticleSounds::OnUpdate() {
    const int count = targetParticleSystem->LiveCount();
    // Only the net change counts, so a birth and a death in the same frame cancel out and stay
    // silent.
    if (count != numberOfParticles) {
        PlayOnce(count > numberOfParticles ? OnBirthSound : OnDeathSound, Object().Parent(), Object().Position());
    }
    numberOfParticles = count;
}

} // namespace Com::Brenmoor::Talvane::Battles
