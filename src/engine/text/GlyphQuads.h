#pragma once

#include "engine/render/Sprite.h"
#include "engine/text/TextLayout.h"

#include <vector>

namespace Com::Brenmoor {

/// A glyph ready to draw. Its area is in the units of the layout that it comes from.
struct GlyphQuad {
    SpritePtr sprite;
    Rect area;
    /// As in GlyphCluster.
    std::size_t style = 0;
    std::size_t character = 0;
};

/// The glyphs of a layout, rasterised for `density` screen pixels to a canvas pixel. Drawn at just that density with
/// the layout's origin on a corner of a pixel, every texel falls on one pixel, which is what makes small text sharp.
std::vector<GlyphQuad> BuildGlyphQuads(const ShapedText& text, const TextLayout& layout, float density);

} // namespace Com::Brenmoor
