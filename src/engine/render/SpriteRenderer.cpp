/*
 * Works out the rectangle that a sprite fills, for both drawing and bounds. A size or pivot set
 * here goes before the sprite's own.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/Batcher.h"
#include "engine/render/Boxes.h"

namespace Com::Brenmoor {

Vector2 SpriteRenderer::Size() const {
    if (size) {
        return *size;
    }
    return sprite ? sprite->Size() : Vector2(0);
}

Vector2 SpriteRenderer::Pivot() const {
    return pivot.value_or(sprite ? sprite->pivot : Vector2(0.5F));
}

Bounds SpriteRenderer::LocalBounds() const {
    const Rect rect = DrawnRect();
    return BoundsAround(std::array{Vector3(rect.min, 0), Vector3(rect.max, 0)});
}

void SpriteRenderer::Draw(Batcher& batcher) {
    if (sprite) {
        batcher.AddSprite(Object().WorldMatrix(), *sprite, DrawnRect(), tint, sprite->BorderScale());
    }
}

Rect SpriteRenderer::DrawnRect() const {
    const Vector2 extent = Size() * Vector2(flipX ? -1 : 1, flipY ? -1 : 1);
    // With size (2, 1) and pivot (0.5, 0) the corner is (-1, 0); flipped in x it is (1, 0) and the
    // width -2, so the pivot stays at the origin.
    const Vector2 corner = -extent * Pivot();
    return Rect::FromCorner(corner, extent);
}

} // namespace Com::Brenmoor
