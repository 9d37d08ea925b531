#pragma once

#include "engine/canvas/CanvasElement.h"
#include "engine/render/Sprite.h"

namespace Com::Brenmoor {

/// Fills its rectangle with a sprite, or with plain colour while it has none. The border of a sliced sprite is as
/// wide as it would be in the world under the UI camera. An image asks the layout for no room of its own.
class CanvasImage final : public CanvasElement {
public:
    explicit CanvasImage(SpritePtr sprite = nullptr) : sprite(std::move(sprite)) {}

    const SpritePtr& Sprite() const { return sprite; }
    void SetSprite(SpritePtr value) { sprite = std::move(value); }

    /// Fits the sprite into the middle of the rectangle instead of stretching it.
    void SetKeepsAspect(bool value) { keepsAspect = value; }

    /// Shows only that share of the image, from the left or from the bottom.
    float Fill() const { return fill; }
    void SetFill(float share, Axis axis = Axis::Horizontal);

    /// Keeps the pointer from the scroll views behind it. At first it does not.
    bool BlocksPointer() const { return blocksPointer; }
    void SetBlocksPointer(bool value) { blocksPointer = value; }

    Bounds LocalBounds() const override;

private:
    void Paint(Batcher& batcher, float opacity) override;

    Rect ImageRect() const;
    Rect FilledRect() const;
    float UnitsPerTexel() const;

    SpritePtr sprite;
    float fill = 1;
    Axis fillAxis = Axis::Horizontal;
    bool keepsAspect = false;
    bool blocksPointer = false;
};

} // namespace Com::Brenmoor
