/*
 * Draws four kinds of shot that end at their impact: each OnHit removes the shot, so nothing here
 * uses the fade after impact. Three of them call Follow first in every frame, which turns the x
 * axis to the target and lets the rest work along that axis. The swarm rocket instead moves its
 * own object along a curve whose bend is chosen once, in OnFire.
 */
#include "battle/effects/shots/GunWeaponEffects.h"

#include "base/Random.h"
#include "engine/scene/Time.h"
#include "ui/render/shapes/Bezier.h"

namespace Com::Brenmoor::Talvane::Battles {

namespace {

constexpr float FlackSpread = 8;
constexpr float MassDriverWidth = 2.1F;
/// Where a swarm rocket's control point lies, along and beside its line, as shares of the distance.
constexpr Vector2 SwarmControl{0.1F, 0.3F};
constexpr float SwarmSway = 9;
constexpr float SwarmPhases = 10;
constexpr float RapidFirePasses = 3;
constexpr float RapidFireSpacing = 0.4F;

Vector3 RightOf(const Vector3& direction) {
    return Normalized(Vector3(direction.y, -direction.x, 0));
}

} // namespace

void FlackWeaponEffect::Animate() {
    Follow();
    // Counted from the firing and not from the impact, so the flash narrows at the same pace
    // however long the flight takes.
    const float left = 1 - ProgressFromStart(FadeSeconds);
    shotAEffect->SetWidth(left);
    shotBEffect->SetWidth(left * FlackSpread);
}

void FlackWeaponEffect::OnHit() {
    PlayAtEnd(hitEffect);
    Remove();
}

void MassDriverWeaponEffect::Animate() {
    Follow();
    beamEffect->SetWidthScale((1 - Progress()) * MassDriverWidth);
}

void SwarmRocketEffect::OnFire() {
    Random& random = Random::Default();
    // The range of 10 exceeds a full turn of the sine, so rockets of one salvo sway out of step.
    sinOffset = random.Value() * SwarmPhases;
    const Vector3 start = shot.start->GetWorldPosition();
    const Vector3 span = shot.end->GetWorldPosition() - start;
    const float side = random.Chance(0.5F) ? 1 : -1;
    // From the origin to (100, 0) this gives (10, -30) or (10, 30), depending on the side. It
    // stays put even if the ends move later.
    fireThrough = start + span * SwarmControl.x + RightOf(span) * glm::length(span) * SwarmControl.y * side;
}

void SwarmRocketEffect::Animate() {
    const Vector3 start = shot.start->GetWorldPosition();
    const Vector3 end = shot.end->GetWorldPosition();
    const float progress = Progress();
    const auto sway = static_cast<float>(std::sin(Time::UnscaledTime() + sinOffset));
    // Zero at both ends and 1 midway, so the sway cannot pull the rocket off its start or target.
    // At a progress of 0.25 it is 0.5, which allows 4.5 units of sway.
    const float freedom = 1 - std::abs(1 - 2 * progress);
    Object().SetPosition(Bezier::GetPoint(start, fireThrough, end, progress) +
                         RightOf(end - start) * SwarmSway * sway * freedom);
}

void SwarmRocketEffect::OnHit() {
    PlayAtEnd(hitEffect);
    Remove();
}

void X10RapidFireEffect::Animate() {
    const Vector3 end = Follow();
    const float distance = glm::distance(Object().Position(), end);
    const float spacing = Ratio(GetDuration(), projectiles.size()) * RapidFireSpacing;
    float along = Progress() * RapidFirePasses;
    for (const Ref<SceneObject>& bolt : projectiles) {
        Vector3 position = bolt->LocalPosition();
        // At half the progress the first bolt has come 1.5 passes, which puts it midway on its
        // second.
        position.x = distance * Repeat(along, 1);
        bolt->SetLocalPosition(position);
        along += spacing;
    }
}

} // namespace Com::Brenmoor::Talvane::Battles
