/*
 * Draws a ray between the two ends of a shot and fades its colours and its sound together as the
 * shot progresses. OnStart records the beam's own colours and starts the loop, then runs the first
 * update itself so that the ray is in place at once. Each update lays the line anew, because the
 * ends may move.
 */
#include "battle/effects/shots/Laser.h"

#include "base/Random.h"
#include "runtime/sound/SoundManager.h"

namespace Com::Brenmoor::Talvane::Battles {

namespace {

constexpr float ZigZagSpacing = 3.5F;
constexpr float ZigZagReach = 1.5F;
constexpr int MostZigZags = 25;

} // namespace

void Laser::OnStart() {
    // Every update overwrites the beam's colours, so the fade has to start from these copies.
    startColor = beam->StartColor();
    endColor = beam->EndColor();
    if (soundEffect) {
        sound = SoundManager::PlayEffect(soundEffect, shot.start->GetWorldPosition(), false);
    }
    if (sound) {
        sound->loop = true;
        // However the laser goes, the loop must go with it.
        sound->Object().SetParent(&Object(), Keep::World);
    }
    OnUpdate();
}

void Laser::OnUpdate() {
    const float progress = Progress();
    beam->SetStartColor(Lerp(startColor, Color::Clear(), progress));
    beam->SetEndColor(Lerp(endColor, Color::Clear(), progress));
    ReAlign();
    if (sound) {
        sound->volume = 1 - progress;
    }
    DestroyWhenDone();
}

void Laser::ReAlign() {
    const Vector3 start = shot.start->GetWorldPosition();
    const Vector3 end = shot.end->GetWorldPosition();
    const Vector3 span = MoveTowards(start, end, maxLength) - start;
    // Choosing again in each frame would make the ray flicker. The number of points therefore also
    // stays as the first length set it.
    if (zigZags.empty()) {
        ChooseZigZags(glm::length(span));
    }
    const int count = static_cast<int>(zigZags.size());
    const Vector3 side = Normalized(Vector3(-span.y, span.x, 0));
    beam->SetPointCount(count);
    beam->SetPoint(0, start);
    for (int index = 1; index < count - 1; ++index) {
        beam->SetPoint(index, start + span * Ratio(index, count) + side * zigZags[index]);
    }
    beam->SetPoint(count - 1, start + span);
    if (hitEffect) {
        hitEffect->SetPosition(end);
    }
}

void Laser::ChooseZigZags(float length) {
    // A jagged ray of 35 units gets 10 points, and a very long one stops at 25. With 2 points the
    // ray is straight, since ReAlign applies no offset to the first and last.
    zigZags.resize(zigzag ? Clamp(SaturatingCast(length / ZigZagSpacing), 2, MostZigZags) : 2);
    for (float& offset : zigZags) {
        offset = Random::Default().Range(-ZigZagReach, ZigZagReach);
    }
}

} // namespace Com::Brenmoor::Talvane::Battles
