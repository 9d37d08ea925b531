/*
 * Fires copies of a hidden missile and flies each along a curve to its target. Fire sets side,
 * start and end while the copy is still inactive; switching it on then runs Restart, which derives
 * the swerve from them. A missile destroys itself when it is done or disabled.
 */
#include "views/region/effects/EntityBombardmentVisual.h"

#include "engine/scene/Time.h"
#include "runtime/sound/SoundManager.h"
#include "views/region/RegionView.h"

namespace Com::Brenmoor::Talvane::Regions::Entities {

namespace {

constexpr float SecondsBetweenShots = 1;
constexpr float FlightSeconds = 2;
constexpr float ExplosionSeconds = 2;
constexpr float WidestSwerve = 4;
constexpr float ShortestFlight = 1e-5F;

} // namespace

void BombardmentMissile::Restart() {
    Object().SetPosition(start);
    life = 0;
    exploded = false;
    // Only after the move, or the trail would draw a streak from where the copy stood before.
    trail->Clear();
    warhead->SetActive(true);

    const float distance = glm::distance(start, end);
    const Vector3 heading = distance > ShortestFlight ? (end - start) / distance : Vector3(0);
    // Heading turned a quarter to the right within the plane: (1, 0) gives (0, -1), or (0, 1) if
    // inverted. If start and end coincide it is zero and there is no swerve.
    offset = Vector3(heading.y, -heading.x, 0) * (invert ? -1.0F : 1.0F);
}

void BombardmentMissile::OnDisable() {
    // Left over when the view is hidden, it would fly again on the player's return.
    Object().Destroy();
}

void BombardmentMissile::OnUpdate() {
    life += Time::Delta() / FlightSeconds;
    const float way = Clamp01(life);
    Object().SetPosition(glm::mix(start, end, way) + offset * (WidestSwerve * offsetCurve.Evaluate(way)));
    // Life runs on to 2 after the arrival, so exploded makes sure that the blast comes only once.
    if (life >= 1 && !std::exchange(exploded, true)) {
        warhead->SetActive(false);
        effect->Effect(Object().Parent(), end, ExplosionSeconds);
    }
    if (IsClear()) {
        Object().Destroy();
    }
}

void EntityBombardmentVisual::OnLateUpdate() {
    lastFire += Time::Delta();
    if (lastFire >= SecondsBetweenShots) {
        // Reset even if Fire then finds no target, so the next try is a full second away.
        lastFire = 0;
        Fire();
    }
}

void EntityBombardmentVisual::Fire() {
    const std::optional<Vector3> hit = Aim();
    if (!hit) {
        return;
    }
    const Ref<BombardmentMissile> shot = CopyOf(*missile, &world->Object());
    shot->invert = ++fireCount % 2 == 0;
    shot->start = Source();
    shot->end = *hit;
    // Last, because OnEnable reads the values set above.
    shot->Object().SetActive(true);
    if (fireSound) {
        SoundManager::PlayEffect(fireSound, shot->start, true);
    }
}

} // namespace Com::Brenmoor::Talvane::Regions::Entities
