/*
 * Draws each marker shape from a scrap of SVG into a square texture and wraps it as a sprite with
 * its own scale and pivot. Each function keeps its sprite in a static, so the drawing is set up at
 * the first call and later callers share the same one.
 */
#include "views/entities/MarkerSprites.h"

#include <fmt/format.h>

namespace Com::Brenmoor::Talvane::MarkerSprites {

namespace {

constexpr int Side = 128;

/// `shapes` are SVG elements on a square of `Side`, which covers `units` in the world.
SpritePtr Drawn(const char* shapes, float units, Vector2 pivot = {0.5F, 0.5F}, SliceBorder border = {}) {
    const auto paint = [shapes] {
        // The document has no view box, so the shapes' coordinates are plain pixels. They are
        // written for 128, and another `Side` would crop them or leave a margin.
        const std::string document = fmt::format(R"(<svg width="{0}" height="{0}">{1}</svg>)", Side, shapes);
        return Bitmap::DecodeSvg(document, Side, Side).value();
    };
    SpritePtr sprite = Sprite::Create(Texture::Create(Side, Side, paint, {.mipLevels = 4}));
    // A circle drawn for 2 units gets 64 pixels per unit.
    sprite->pixelsPerUnit = Side / units;
    sprite->pivot = pivot;
    sprite->border = border;
    return sprite;
}

} // namespace

const SpritePtr& Block() {
    static const SpritePtr sprite = Drawn(R"(<rect width="128" height="128" fill="#fff"/>)", 1);
    return sprite;
}

const SpritePtr& Circle() {
    static const SpritePtr sprite =
        Drawn(R"(<circle cx="64" cy="64" r="58" fill="none" stroke="#fff" stroke-width="8"/>)", 2);
    return sprite;
}

const SpritePtr& Disc() {
    static const SpritePtr sprite =
        Drawn(R"(<circle cx="64" cy="64" r="59" fill="#fff" fill-opacity="0.45" stroke="#fff" stroke-width="6"/>)", 2);
    return sprite;
}

// The pivot is the tail, so a greater height moves only the tip. The border keeps the top 104
// rows, which hold the whole head, and leaves the lowest 24 to stretch.
const SpritePtr& Arrow() {
    static const SpritePtr sprite =
        Drawn(R"(<path d="M64 2 104 84 71 68V128H57V68L24 84Z" fill="#fff"/>)", 2.2F, {0.5F, 0}, {.top = 104});
    return sprite;
}

const SpritePtr& Dart() {
    static const SpritePtr sprite = Drawn(
        R"(<path d="M118 64 14 112 40 64 14 16Z" fill="#fff" stroke="#0a1018" stroke-width="10"
                 stroke-linejoin="round"/>)",
        1);
    return sprite;
}

const SpritePtr& Corner() {
    static const SpritePtr sprite =
        Drawn(R"(<path d="M8 120V36L36 8H120V28H44L28 44V120Z" fill="#fff"/>)", 0.2F, {0.45F, 0.55F});
    return sprite;
}

} // namespace Com::Brenmoor::Talvane::MarkerSprites
