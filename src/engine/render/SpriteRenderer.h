#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

#include <optional>

namespace Com::Brenmoor {

/// Draws a sprite in its object's x-y plane, with the sprite's pivot on the object's position.
class SpriteRenderer : public Renderer {
public:
    explicit SpriteRenderer(SpritePtr sprite = nullptr) : sprite(std::move(sprite)) {}

    const SpritePtr& Sprite() const { return sprite; }
    void SetSprite(SpritePtr value) { sprite = std::move(value); }

    const Color& Tint() const { return tint; }
    void SetTint(const Color& value) { tint = value; }

    /// The drawn size in local units: the sprite's own until one is set, which then holds for every later sprite too.
    /// A sliced sprite keeps its border; any other is stretched.
    Vector2 Size() const;
    void SetSize(Vector2 value) { size = value; }

    /// The sprite's own pivot until one is set.
    Vector2 Pivot() const;
    void SetPivot(Vector2 value) { pivot = value; }

    /// Mirrored about the pivot.
    bool FlipX() const { return flipX; }
    void SetFlipX(bool value) { flipX = value; }
    bool FlipY() const { return flipY; }
    void SetFlipY(bool value) { flipY = value; }

    Bounds LocalBounds() const override;
    void Draw(Batcher& batcher) override;

private:
    /// A flipped side has a negative length.
    Rect DrawnRect() const;

    SpritePtr sprite;
    Color tint{1, 1, 1, 1};
    std::optional<Vector2> size;
    std::optional<Vector2> pivot;
    bool flipX = false;
    bool flipY = false;
};

} // namespace Com::Brenmoor
