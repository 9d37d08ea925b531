/*
 * Draws rays that stay on their target through the impact and fade afterwards. Each Animate calls
 * Follow first, because the conversion of the end into local space depends on the position and
 * angle that it sets. FadeAfterImpact then supplies the width or the colour, and removes the shot
 * when the fade is over.
 */
#include "battle/effects/shots/RayWeaponEffects.h"

namespace Com::Brenmoor::Talvane::Battles {

namespace {

constexpr float GaussWidth = 1.1F;
constexpr float XenoRayWidth = 1.5F;
constexpr float XenoReviveWidth = 8.5F;
constexpr float XenoReviveWobbleSpeed = 10;
constexpr float XenoReviveWobble = 0.4F;

} // namespace

void GaussWeaponEffect::Animate() {
    const Vector3 end = Follow();
    // Point 0 is left as it was built; just the far end moves.
    beamEffect->SetPoint(1, Object().WorldToLocal(end));
    Scroll(*beamEffect);
    beamEffect->SetWidthScale(FadeAfterImpact() * GaussWidth);
}

void ParticleWeaponEffect::Animate() {
    const Vector3 end = Follow();
    beamEffect->SetPoint(1, Object().WorldToLocal(end));
    Scroll(*beamEffect);
    const Color color = Lerp(Color::Clear(), Color::White(), FadeAfterImpact());
    beamEffect->SetColor(color);
    beamHitEffect->SetStartColor(color);
    impactEfffect->Object().SetPosition(end);
}

void XenoRayWeaponEffect::Animate() {
    const Vector3 end = Follow();
    Scroll(*beamEffect);
    beamEffect->SetWidthScale(FadeAfterImpact() * XenoRayWidth);
    // This line takes world positions, so neither end is converted.
    PositionLine(*beamEffect, Object().Position(), end);
}

void XenoReviveWeaponEffect::Animate() {
    const Vector3 end = Follow();
    Scroll(*beamEffect);
    beamEffect->SetWidthScale(FadeAfterImpact() * XenoReviveWidth);
    impactEfffect->Object().SetPosition(end);
    WobbleLine(*beamEffect, Object().WorldToLocal(end), XenoReviveWobbleSpeed, XenoReviveWobble);
}

void XenoReviveWeaponEffect::OnHit() {
    // The emitter runs during the ray and gives way to the closing effect.
    impactEfffect->Stop();
    PlayAtEnd(completeEffect);
}

} // namespace Com::Brenmoor::Talvane::Battles
