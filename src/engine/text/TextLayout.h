#pragma once

#include "base/Vectors.h"
#include "engine/canvas/Alignment.h"
#include "engine/text/ShapedText.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace Com::Brenmoor {

/// What becomes of text that is too large for its box.
enum class TextOverflow {
    Spill,
    /// Cut short with an ellipsis.
    Truncate,
    /// Made smaller, and cut short only if it is still too large at the smallest size.
    Shrink,
};

/// The room that text has and how it uses it, in canvas pixels.
struct TextBox {
    /// A side of zero sets no limit, and the text is aligned about that edge.
    Vector2 size{};
    Alignment horizontal = Alignment::Start;
    Alignment vertical = Alignment::Start;
    bool wraps = false;
    TextOverflow overflow = TextOverflow::Spill;
    /// The smallest share of its size that text shrinks to.
    float minScale = 0.6f;
    /// The distance between lines, as a multiple of the usual one.
    float lineSpacing = 1;

    bool operator==(const TextBox&) const = default;
};

struct PlacedGlyph {
    const FontFace* face = nullptr;
    std::uint32_t id = 0;
    Vector2 pen{};
    float size = 0;
    /// As in GlyphCluster.
    std::size_t style = 0;
    std::size_t character = 0;
};

/// The part of one line that a link covers.
struct LinkArea {
    Rect area;
    std::size_t link = 0;
};

/// Shaped text broken into lines and placed in a box. Points are in canvas pixels from the box's top left corner,
/// with y up.
struct TextLayout {
    static TextLayout Arrange(const ShapedText& text, const TextBox& box);
    /// The size that the text takes in a box, without shrinking or truncation.
    static Vector2 Measure(const ShapedText& text, const TextBox& box);
    static float LineHeight(const TextFont& font);
    /// The width of the widest piece that wrapping would rather not break.
    static float WidestWord(const ShapedText& text);

    /// The link at a point, as an index into ShapedText::links.
    std::optional<std::size_t> LinkAt(Vector2 point) const;

    std::vector<PlacedGlyph> glyphs;
    std::vector<LinkArea> links;
    /// What the lines cover.
    Rect block;
    std::size_t lineCount = 0;
    /// Below 1 when the text was shrunk.
    float scale = 1;
    bool truncated = false;
};

} // namespace Com::Brenmoor
