/*
 * Advances a clock on every update, turns it into a clamped ratio and passes the eased ratio to
 * the callback. Create and OnUpdate both go through Report, which also ends the tween.
 */
#include "ui/render/DGenericTween.h"

#include "engine/scene/Time.h"

namespace Com::Brenmoor::Talvane {

namespace {

float OutBack(float ratio) {
    constexpr float Overshoot = 1.70158f;
    const float rest = ratio - 1;
    // At ratio 0.5 this is 0.25 * 0.35 + 1, about 1.09: the curve passes 1 before it settles
    // there.
    return rest * rest * ((Overshoot + 1) * rest + Overshoot) + 1;
}

float Eased(float ratio, DGenericTween::Easing easing) {
    using enum DGenericTween::Easing;
    switch (easing) {
    case EASEOUTBACK:
        return OutBack(ratio);
    case EASEINBACK:
        return 1 - OutBack(ratio);
    case EASEOUTSINE:
    case EASEINSINE:
        return std::sin(ratio * Pi / 2);
    case LINEAR:
        break;
    }
    return ratio;
}

} // namespace

DGenericTween& DGenericTween::Create(SceneObject& object, OnProgress callback, float duration, Easing easing) {
    auto& tween = object.Add<DGenericTween>();
    tween.callback = std::move(callback);
    tween.duration = duration;
    tween.easing = easing;
    // With a duration of 0 the tween already reports its end value and finishes here, before the
    // caller receives it.
    tween.Report();
    return tween;
}

void DGenericTween::DestroyAll(SceneObject& object) {
    for (const auto& component : object.Components()) {
        if (auto* tween = dynamic_cast<DGenericTween*>(component.get())) {
            tween->Finish();
        }
    }
}

void DGenericTween::OnUpdate() {
    time += Time::Delta();
    Report();
}

void DGenericTween::Report() {
    // A negative time clamps to 0, so a delayed tween keeps reporting its start value.
    const float ratio = duration > 0 ? Clamp01(time / duration) : 1;
    if (ratio >= 1) {
        Finish();
    }
    callback(Eased(ratio, easing));
}

void DGenericTween::Finish() {
    SetEnabled(false);
    DestroyComponent();
}

} // namespace Com::Brenmoor::Talvane
