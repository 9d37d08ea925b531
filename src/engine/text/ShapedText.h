#pragma once

#include "base/Vectors.h"
#include "engine/text/Markup.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Com::Brenmoor {

class FontFace;

/// The look of text where no tag says otherwise.
struct TextFont {
    /// The height of an em in canvas pixels.
    float size = 25;
    bool bold = false;
    bool italic = false;

    bool operator==(const TextFont&) const = default;
};

struct ShapedGlyph {
    std::uint32_t id = 0;
    /// From the pen at the left of its cluster.
    Vector2 offset{};
};

/// The smallest piece that a line can hold: a letter with its marks, a syllable, a space.
struct GlyphCluster {
    const FontFace* face = nullptr;
    std::size_t firstGlyph = 0;
    std::size_t glyphCount = 0;
    /// How many characters come before it.
    std::size_t character = 0;
    /// An index into ShapedText::styles.
    std::size_t style = 0;
    float size = 0;
    float advance = 0;
    /// The depth of nested writing directions; odd is right to left.
    std::uint8_t level = 0;
    bool isSpace = false;
    bool isLineFeed = false;
    bool mayStartLine = false;
};

/// Text turned into glyphs, in reading order and not yet broken into lines. Lengths are in canvas pixels. This is
/// the costly step of showing text, and it does not depend on the box that the text has to fit.
struct ShapedText {
    static ShapedText Shape(const StyledText& text, const TextFont& font);
    /// How often Shape has run, for diagnostics.
    static std::size_t ShapeCount();

    TextFont font;
    std::vector<TextStyle> styles;
    std::vector<std::string> links;
    std::vector<ShapedGlyph> glyphs;
    std::vector<GlyphCluster> clusters;
    std::size_t characterCount = 0;
};

} // namespace Com::Brenmoor
