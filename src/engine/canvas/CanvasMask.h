#pragma once

#include "engine/canvas/UiRect.h"
#include "engine/render/Sprite.h"

namespace Com::Brenmoor {

/// Clips what a canvas draws below this object to the object's rectangle, however either of them is turned. Masks
/// inside masks combine.
class CanvasMask final : public Component {
public:
    UiRect& Area() const { return *area; }

    /// With a shape, drawing is clipped further: to the opaque part of that sprite, stretched over the rectangle.
    const SpritePtr& Shape() const { return shape; }
    void SetShape(SpritePtr value) { shape = std::move(value); }

private:
    friend class Canvas;

    void OnAttached() override { area = Object().GetOrAdd<UiRect>(); }

    Ref<UiRect> area;
    SpritePtr shape;
};

} // namespace Com::Brenmoor
