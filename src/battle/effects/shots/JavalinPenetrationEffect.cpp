/*
 * Fades a line and sets off two explosions after their delays, all timed by one counter of elapsed
 * frame time, until the object is destroyed 2 seconds after its start.
 */
#include "battle/effects/shots/JavalinPenetrationEffect.h"

#include "engine/scene/Time.h"

namespace Com::Brenmoor::Talvane::Battles {

void JavalinPenetrationEffect::OnStart() {
    constexpr float Lifetime = 2;
    Object().DestroyAfter(Lifetime);
}

void JavalinPenetrationEffect::OnUpdate() {
    life += Time::Delta();
    line->SetStartColor(Lerp(Color::White(), Color::Clear(), life));
    SetOffWhenDue(explosion, explosionDelay);
    SetOffWhenDue(explosionB, explosionBDelay);
}

void JavalinPenetrationEffect::SetOffWhenDue(Ref<SceneObject>& charge, float delay) const {
    if (charge && life >= delay) {
        // Emptying the reference makes each charge go off once, although this is asked every
        // frame.
        std::exchange(charge, nullptr)->SetActive(true);
    }
}

} // namespace Com::Brenmoor::Talvane::Battles
