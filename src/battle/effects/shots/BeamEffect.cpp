/*
 * Keeps a beam stretched between the ends of its shot on each update, thinning it as it progresses
 * and scrolling its pattern.
 */
#include "battle/effects/shots/BeamEffect.h"

#include "engine/scene/Time.h"

namespace Com::Brenmoor::Talvane::Battles {

void BeamEffect::OnUpdate() {
    // Must come first: the length below is measured from the points it sets.
    ReAlign();
    const float length = glm::length(Vector2(beam->Points().back() - beam->Points().front()));
    // Wrapped to one repeat, so the offset keeps its float precision as game time grows.
    const auto scroll = static_cast<float>(std::fmod(Time::GameTime() * -animationSpeed, 1.0));
    beam->SetWidthScale((1 - Progress()) * widthScale * width);
    beam->Overrides().SetTiling({length * distanceScale, 1}, {scroll, 0});
    DestroyWhenDone();
}

void BeamEffect::ReAlign() {
    beam->SetPoints({shot.start->GetWorldPosition(), shot.end->GetWorldPosition()});
    if (hitEffect) {
        hitEffect->SetPosition(beam->Points().back());
    }
}

} // namespace Com::Brenmoor::Talvane::Battles
