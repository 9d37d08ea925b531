#pragma once

#include "base/Vectors.h"
#include "engine/render/Sprite.h"

#include <cstdint>

namespace Com::Brenmoor {

class FontFace;

/// A glyph drawn in white at one size.
struct GlyphImage {
    /// Null for a glyph without ink.
    SpritePtr sprite;
    /// In texels from the pen.
    Rect area;
};

/// Keeps the glyphs that have been drawn, packed into a few textures. When it has grown too large it starts afresh;
/// the old textures last for as long as a label still shows them.
class GlyphCache {
public:
    /// Sizes are kept in steps of this many pixels, and pen positions in steps of a pixel divided by Phases.
    static constexpr float SizeStep = 0.5f;
    static constexpr int Phases = 4;

    struct Key {
        const FontFace* face = nullptr;
        std::uint32_t glyph = 0;
        int sizeSteps = 0;
        int phase = 0;
        bool slanted = false;

        bool operator==(const Key&) const = default;
    };

    static GlyphImage Find(const Key& key);
    /// Forgets every glyph; those that labels still show last as long as they do.
    static void Clear();
    /// How many glyphs have been rasterised since the program started, for diagnostics.
    static std::size_t RasterisedCount();
};

} // namespace Com::Brenmoor
