/*
 * Moves the effects that travel between the ends of a shot, and removes them once their progress
 * is complete. Aim has to come before the first frame, because the OnStart methods read the shot.
 * Projectile looks up both ends in every frame, while Missle keeps its launch point and follows
 * the moving end.
 */
#include "battle/effects/shots/PointEffect.h"

#include "base/Random.h"
#include "battle/GameWorld.h"
#include "engine/scene/Time.h"
#include "ui/render/Easing.h"
#include "ui/render/shapes/Bezier.h"

namespace Com::Brenmoor::Talvane::Battles {

namespace {

constexpr Vector3 Skywards{0, 0, -1};
constexpr float ArchHeight = 14;
/// How far along the flight the arch's control point lies.
constexpr float ArchPeak = 0.2F;
constexpr float LookAhead = 0.1F;
constexpr double SwayRate = 3;

} // namespace

void PointEffect::Aim(Shot aimed) {
    shot = std::move(aimed);
    Object().SetPosition(shot.start->GetWorldPosition());
}

float PointEffect::Progress() const {
    // A shot that ends at 12 with an extra time of 1 is complete at 13.
    return GameWorld::Progress(shot.startTime, shot.endTime + extraTime);
}

void PointEffect::DestroyWhenDone() {
    if (Progress() >= 1) {
        Object().Destroy();
    }
}

void Projectile::OnStart() {
    Object().LookAlong(shot.end->GetWorldPosition() - shot.start->GetWorldPosition(), Skywards);
    OnUpdate();
}

void Projectile::OnUpdate() {
    Object().SetPosition(Lerp(shot.start->GetWorldPosition(), shot.end->GetWorldPosition(), Progress()));
    DestroyWhenDone();
}

void Missle::OnStart() {
    swayPhase = Random::Default().Value();
    // Kept so that the path does not shift when the shooter moves on.
    origin = shot.start->GetWorldPosition();
}

void Missle::OnUpdate() {
    const Vector3 end = shot.end->GetWorldPosition();
    const float progress = Progress();
    Vector3 position = PosAtTime(progress, end);
    if (erraticFlight) {
        const Vector3 heading = Normalized(end - origin);
        const auto sway = static_cast<float>(std::sin((Time::GameTime() + swayPhase) * SwayRate));
        // The last factor is 0 at both ends and 1 midway, so even an erratic flight starts and
        // ends on its path.
        position += Vector3(-heading.y, heading.x, 0) * sway * (1 - 2 * std::abs(0.5F - progress));
    }
    if (progress < 1 - LookAhead) {
        // The nose points to where the path will be a tenth of the flight later. Over the last
        // tenth that point would lie past the end, so the last heading is kept.
        Object().LookAlong(PosAtTime(progress + LookAhead, end) - position, Skywards);
    }
    Object().SetPosition(position);
    DestroyWhenDone();
}

Vector3 Missle::PosAtTime(float time, const Vector3& end) const {
    if (!archInFlight) {
        return Lerp(origin, end, time);
    }
    // For a flight from 0 to 100 along x the control point is (20, 0, -14), as up is negative z.
    // It pulls the curve upwards early, but the curve does not pass through it.
    const Vector3 control = Lerp(origin, end, ArchPeak) + Skywards * ArchHeight;
    return Bezier::GetPoint(origin, control, end, Easing::EaseIn(time, EasingType::Sine));
}

} // namespace Com::Brenmoor::Talvane::Battles
