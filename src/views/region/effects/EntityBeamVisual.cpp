/*
 * Stretches a beam each frame from Source() to the point that Aim() returns, or hides beam and
 * glows while there is none. The beam's clock stands still while it is hidden.
 */
#include "views/region/effects/EntityBeamVisual.h"

#include "engine/scene/Time.h"

namespace Com::Brenmoor::Talvane::Regions::Entities {

namespace {

constexpr float CycleSeconds = 4;
constexpr float TextureLengthsPerSecond = 3;

} // namespace

void EntityBeamVisual::OnLateUpdate() {
    const std::optional<Vector3> hit = Aim();
    sourceEffect->SetActive(hit.has_value());
    targetEffect->SetActive(hit.has_value());
    beamEffect->Object().SetActive(hit.has_value());
    if (!hit) {
        return;
    }
    beamTime = std::fmod(beamTime + Time::Delta(), CycleSeconds);
    sourceEffect->SetPosition(Source());
    targetEffect->SetPosition(*hit);

    // The texture runs from point 0 to point 1, so swapping the ends turns the flow around.
    const int sourceEnd = flow == Flow::ToTarget ? 0 : 1;
    // The glows are placed first, because the beam takes its ends from their local positions.
    beamEffect->SetPoint(sourceEnd, sourceEffect->LocalPosition());
    beamEffect->SetPoint(1 - sourceEnd, targetEffect->LocalPosition());
    // Half a second into the cycle the width is 0.5 of the full one, and again half a second
    // before its end.
    beamEffect->SetWidthScale(fullWidth * std::min({beamTime, 1.0F, CycleSeconds - beamTime}));

    const Vector2 repeats(beamEffect->Material()->GetVector(Material::Tiling));
    // A cycle moves the texture by 3 * 4 = 12 whole lengths, so nothing jumps when beamTime wraps.
    beamEffect->Overrides().SetTiling(repeats, {-std::fmod(TextureLengthsPerSecond * beamTime, 1.0F), 0});
}

} // namespace Com::Brenmoor::Talvane::Regions::Entities
