/*
 * Runs a shot from firing to removal and leaves its looks to the hooks of subclasses. Effect
 * stores the shot first, since everything after it reads the shot, then calls OnFire, plays the
 * sound and runs a first update. The update that finds the end time reached calls OnHit, once, and
 * every update finishes with Animate. The remaining methods are helpers for those hooks, which
 * place lines, scroll patterns and measure progress.
 */
#include "battle/effects/shots/CustomWeaponEffect.h"

#include "battle/GameWorld.h"
#include "engine/scene/Time.h"

namespace Com::Brenmoor::Talvane::Battles {

namespace {

constexpr float WobbleSpacing = 5;
constexpr int MostWobblePoints = 200;
constexpr double WobblePhasePerPoint = 0.2;
constexpr double ScrollSpeed = 3;
constexpr float HitEffectSeconds = 2;

} // namespace

void CustomWeaponEffect::PositionLine(LineRenderer& line, const Vector3& start, const Vector3& end) {
    if (line.PointCount() == 2) {
        line.SetPoints({start, end});
    } else if (line.PointCount() == 4) {
        // Half the distance caps the inset, so that the inner points cannot cross: ends 10 apart
        // put them at 1 and 9, ends 1.2 apart put both at 0.6.
        const Vector3 inset = Normalized(end - start) * std::min(glm::distance(start, end) / 2, 1.0F);
        line.SetPoints({start, start + inset, end - inset, end});
    }
}

void CustomWeaponEffect::WobbleLine(LineRenderer& line, const Vector3& end, float speed, float amplitude) {
    const float length = glm::length(end);
    // A length of 50 gives 10 points, while a length of 4 still gets the 2 that the ends need.
    const int count = Clamp(SaturatingCast(length / WobbleSpacing), 2, MostWobblePoints);
    line.SetPointCount(count);
    line.SetPoint(0, Vector3(0));
    for (int index = 1; index < count - 1; ++index) {
        const double wave = std::sin((WobblePhasePerPoint * index + Time::UnscaledTime()) * -speed);
        line.SetPoint(index, {length * Ratio(index, count), wave * amplitude, 0});
    }
    line.SetPoint(count - 1, end);
}

void CustomWeaponEffect::Effect(Shot fired) {
    shot = std::move(fired);
    OnFire();
    PlayOnce(fireSound, Object().Parent(), shot.start->GetWorldPosition());
    OnUpdate();
}

void CustomWeaponEffect::OnUpdate() {
    if (!hasEnded && Progress() >= 1) {
        hasEnded = true;
        if (isHostile) {
            shot.end->ShowHit(*Object().Parent());
        }
        // An override may remove the shot here, yet Animate still runs once more below.
        OnHit();
    }
    Animate();
}

float CustomWeaponEffect::Progress() const {
    return GameWorld::Progress(shot.startTime, shot.endTime);
}

float CustomWeaponEffect::ProgressFromStart(float seconds) const {
    return GameWorld::Progress(shot.startTime, shot.startTime + seconds);
}

float CustomWeaponEffect::ProgressFromEnd(float seconds) const {
    return GameWorld::Progress(shot.endTime, shot.endTime + seconds);
}

Vector3 CustomWeaponEffect::Follow() {
    const Vector3 start = shot.start->GetWorldPosition();
    const Vector3 end = shot.end->GetWorldPosition();
    Object().SetPosition(start);
    // An end straight above the start gives 90 degrees; a difference in z plays no part.
    Object().SetEulerAngles({0, 0, std::atan2(end.y - start.y, end.x - start.x) * DegreesPerRadian});
    return end;
}

void CustomWeaponEffect::Scroll(LineRenderer& line) {
    const Vector2 repeats(line.Material()->GetVector(MaterialProperties::Tiling));
    // A whole repeat looks the same as none, so the offset wraps: at 0.5 seconds, 1.5 repeats
    // become an offset of -0.5.
    line.Overrides().SetTiling(repeats, {-std::fmod(Time::UnscaledTime() * ScrollSpeed, 1.0), 0});
}

void CustomWeaponEffect::PlayAtEnd(const ParticalEffectPtr& effect) {
    if (effect) {
        effect->Effect(Object().Parent(), shot.end->GetWorldPosition(), HitEffectSeconds);
    }
}

float CustomWeaponEffect::FadeAfterImpact() {
    const float left = 1 - ProgressFromEnd(FadeSeconds);
    if (left <= 0) {
        // The caller still gets its value after this and finishes its frame.
        Remove();
    }
    return left;
}

void CustomWeaponEffect::Remove() {
    SetEnabled(false);
    Object().Destroy();
}

} // namespace Com::Brenmoor::Talvane::Battles
