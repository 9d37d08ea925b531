#pragma once

#include "base/Vectors.h"
#include "engine/render/Texture.h"

#include <memory>
#include <string>

namespace Com::Brenmoor {

struct Sprite;
using SpritePtr = std::shared_ptr<Sprite>;

/// The margins of a nine-sliced sprite that keep their size when it is stretched, in texels.
struct SliceBorder {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    static constexpr SliceBorder All(float texels) { return {texels, texels, texels, texels}; }
    bool operator==(const SliceBorder&) const = default;
};

/// A named rectangle of a texture, with what is needed to give it a size and a place in the world.
struct Sprite {
    /// A sprite over the whole of a texture.
    static SpritePtr Create(TexturePtr texture, std::string name = {});

    /// The natural size in world units.
    Vector2 Size() const { return texels / pixelsPerUnit; }
    bool IsSliced() const { return border != SliceBorder{}; }
    /// The units that one texel of the border covers; 0 without a border.
    float BorderScale() const { return IsSliced() ? 1 / pixelsPerUnit : 0; }

    std::string name;
    TexturePtr texture;
    /// The texture coordinates of the bottom left and top right corners.
    Vector2 uvMin{0, 0};
    Vector2 uvMax{1, 1};
    /// The size in texels.
    Vector2 texels{0, 0};
    /// The point that sits on the object's position, from (0, 0) at the bottom left to (1, 1).
    Vector2 pivot{0.5F, 0.5F};
    float pixelsPerUnit = 100;
    SliceBorder border;
};

} // namespace Com::Brenmoor
