#include "engine/canvas/CanvasImage.h"

#include "engine/render/Batcher.h"
#include "engine/render/Boxes.h"

#include <algorithm>

namespace Com::Brenmoor {
namespace {

/// Without a texture a sprite is its tint.
const Sprite& PlainSprite() {
    static const Sprite plain{.texels = {1, 1}};
    return plain;
}

} // namespace

void CanvasImage::SetFill(float share, Axis axis) {
    fill = Clamp01(share);
    fillAxis = axis;
}

Bounds CanvasImage::LocalBounds() const {
    Area().Rebuild();
    return BoundsOf(FilledRect());
}

void CanvasImage::Paint(Batcher& batcher, float opacity) {
    const Matrix4& toWorld = Object().WorldMatrix();
    const Rect shown = FilledRect();
    if (shown.Width() <= 0 || shown.Height() <= 0 || !batcher.MayShow(Transformed(BoundsOf(shown), toWorld))) {
        return;
    }
    const Color color = Tint().WithAlpha(Tint().a * opacity);
    if (!sprite) {
        batcher.AddSprite(toWorld, PlainSprite(), shown, color, UnitsPerPixel());
    } else if (fill < 1) {
        batcher.PushClip(toWorld, shown);
        batcher.AddSprite(toWorld, *sprite, ImageRect(), color, UnitsPerTexel());
        batcher.PopClip();
    } else {
        batcher.AddSprite(toWorld, *sprite, shown, color, UnitsPerTexel());
    }
}

Rect CanvasImage::ImageRect() const {
    const Rect rect = Area().LocalRect();
    if (!keepsAspect || !sprite) {
        return rect;
    }
    const float scale = std::min(Ratio(rect.Width(), sprite->texels.x), Ratio(rect.Height(), sprite->texels.y));
    return Rect::FromCenter(rect.Center(), sprite->texels * scale);
}

Rect CanvasImage::FilledRect() const {
    Rect rect = ImageRect();
    Along(rect.max, fillAxis) -= Along(rect.Size(), fillAxis) * (1 - fill);
    return rect;
}

float CanvasImage::UnitsPerTexel() const {
    return sprite->IsSliced() ? UnitsPerPixel() / (sprite->pixelsPerUnit * WorldUnitsPerCanvasPixel) : 0;
}

} // namespace Com::Brenmoor
