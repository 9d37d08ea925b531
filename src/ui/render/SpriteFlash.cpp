/*
 * Recolours the sprite renderer on each update, or the canvas image if there is no renderer. The
 * offset is taken once, at the start, so moving the object later does not disturb the pulse.
 */
#include "ui/render/SpriteFlash.h"

#include "engine/canvas/CanvasImage.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Time.h"
#include "ui/render/Easing.h"

namespace Com::Brenmoor::Talvane {

void SpriteFlash::OnStart() {
    const Vector3 position = Object().Position();
    offset = useOffset ? position.x + position.y : 0;
}

void SpriteFlash::OnUpdate() {
    if (const Ref<SpriteRenderer> sprite = Get<SpriteRenderer>()) {
        sprite->SetTint(LerpedColor(sprite->Tint()));
    } else if (const Ref<CanvasImage> image = Get<CanvasImage>()) {
        image->SetTint(LerpedColor(image->Tint()));
    }
}

Color SpriteFlash::LerpedColor(Color target) const {
    // The remainder runs from -1 to 1. At speed 1 with no offset, 0.5 seconds give 0.5, 1 gives 1
    // and 1.5 give 0.5 again.
    const double triangleWave = std::abs(std::remainder((Time::GameTime() + offset) * speed, 2));
    const Color pulse = Lerp(start, end, Easing::EaseInOut(triangleWave, EasingType::Sine));
    return alphaOnly ? target.WithAlpha(pulse.a) : pulse;
}

} // namespace Com::Brenmoor::Talvane
