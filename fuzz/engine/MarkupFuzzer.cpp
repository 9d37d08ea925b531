/*
 * Runs arbitrary bytes through markup parsing, shaping and layout, and aborts if a rule is broken:
 * glyph positions must be finite, and style and link numbers must lie within the shaped text's
 * lists.
 */
#include "engine/text/TextLayout.h"

#include <cmath>
#include <cstdlib>

using namespace Com::Brenmoor;

namespace {

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    // Whatever it holds, escaped text stays inside the tag around it.
    for (const StyleRun& run : ParseMarkup("<b>" + EscapeMarkup(text) + "</b>").runs) {
        Require(run.style == TextStyle{.bold = true});
    }

    const ShapedText shaped = ShapedText::Shape(ParseMarkup(text), {});
    // The box follows from the input's length: 371 bytes give 71 by 21 and, being odd, no
    // wrapping.
    const TextBox box{.size = {size % 300, size % 70}, .wraps = size % 2 == 0, .overflow = TextOverflow::Shrink};
    const TextLayout layout = TextLayout::Arrange(shaped, box);
    for (const PlacedGlyph& glyph : layout.glyphs) {
        Require(std::isfinite(glyph.pen.x) && std::isfinite(glyph.pen.y) && glyph.style < shaped.styles.size());
    }
    for (const LinkArea& area : layout.links) {
        Require(area.link < shaped.links.size());
    }
    return 0;
}
