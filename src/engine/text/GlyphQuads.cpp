#include "engine/text/GlyphQuads.h"

#include "engine/text/GlyphCache.h"

#include <algorithm>
#include <cmath>

namespace Com::Brenmoor {
namespace {

// Em sizes in screen pixels. Larger and smaller glyphs are scaled from these.
constexpr float MinRasterSize = 3;
constexpr float MaxRasterSize = 256;
/// From here on, rounding the pen to whole pixels no longer shows in the spacing.
constexpr float WholePixelSize = 40;
/// What one label may have rasterised. A flood of huge glyphs comes out soft instead of exhausting the memory.
constexpr float MaxEmTexels = 8e6f;

float AffordableDensity(const TextLayout& layout, float density) {
    float emArea = 0;
    for (const PlacedGlyph& glyph : layout.glyphs) {
        emArea += glyph.size * glyph.size;
    }
    return emArea > 0 ? std::min(density, std::sqrt(MaxEmTexels / emArea)) : density;
}

} // namespace

std::vector<GlyphQuad> BuildGlyphQuads(const ShapedText& text, const TextLayout& layout, float density) {
    density = AffordableDensity(layout, density);
    std::vector<GlyphQuad> quads;
    quads.reserve(layout.glyphs.size());
    for (const PlacedGlyph& glyph : layout.glyphs) {
        const float screenSize = glyph.size * density;
        const float rasterSize = std::clamp(screenSize, MinRasterSize, MaxRasterSize);
        const float phases = rasterSize < WholePixelSize ? GlyphCache::Phases : 1;
        const float penX = std::round(glyph.pen.x * density * phases) / phases;
        const Vector2 pen(std::floor(penX), std::round(glyph.pen.y * density));

        GlyphImage image = GlyphCache::Find({.face = glyph.face,
                                             .glyph = glyph.id,
                                             .sizeSteps = RoundToInt(rasterSize / GlyphCache::SizeStep),
                                             .phase = RoundToInt((penX - pen.x) * GlyphCache::Phases),
                                             .slanted = text.styles[glyph.style].italic});
        if (image.sprite) {
            const float stretch = screenSize / rasterSize;
            const Rect area{(pen + image.area.min * stretch) / density, (pen + image.area.max * stretch) / density};
            quads.push_back({std::move(image.sprite), area, glyph.style, glyph.character});
        }
    }
    return quads;
}

} // namespace Com::Brenmoor
