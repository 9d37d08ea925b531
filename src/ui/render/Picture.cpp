/*
 * Wraps a canvas image that it adds when it is attached, and forwards sprite, tint and material to
 * it. The other methods use that image, so they need an attached picture.
 */
#include "ui/render/Picture.h"

#include "engine/canvas/CanvasImage.h"
#include "engine/canvas/UiRect.h"

namespace Com::Brenmoor::Talvane {

UiRect& Picture::Area() const {
    return image->Area();
}

const std::shared_ptr<Sprite>& Picture::Sprite() const {
    return image->Sprite();
}

void Picture::SetSprite(std::shared_ptr<Brenmoor::Sprite> value) {
    image->SetSprite(std::move(value));
    RefreshVisibility();
}

Color Picture::Color() const {
    return image->Tint();
}

void Picture::SetColor(Brenmoor::Color value) {
    image->SetTint(value);
}

void Picture::SetVisible(bool value) {
    isVisible = value;
    RefreshVisibility();
}

void Picture::SetMaterial(std::shared_ptr<Material> material) {
    image->SetMaterial(std::move(material));
}

void Picture::OnAttached() {
    image = Add<CanvasImage>();
    image->SetKeepsAspect(fit == Fit::Contain);
    if (!IsOnCanvas()) {
        image->SetUnitsPerPixel(WorldUnitsPerCanvasPixel);
        image->SetMasking(Masking::Inside);
    }
    RefreshVisibility();
}

void Picture::RefreshVisibility() {
    // Both conditions count: SetVisible(true) without a sprite leaves the image off, and a later
    // SetSprite turns it on.
    image->SetEnabled(isVisible && Sprite());
}

} // namespace Com::Brenmoor::Talvane
