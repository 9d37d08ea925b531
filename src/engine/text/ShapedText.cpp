/*
 * Turns styled text into glyph clusters, with HarfBuzz for the glyphs and ICU for writing
 * directions, line breaks and character properties. Shape merges the font's defaults into the
 * styles, then a Shaper cuts the text into segments and shapes them one after another. The steps
 * share places counted in UTF-16 units of the whole text: levels, line starts and character
 * numbers are tables over them, and HarfBuzz reports clusters in them. Results are appended, so
 * segments have to be shaped in reading order.
 */
#include "engine/text/ShapedText.h"

#include "engine/text/FontFamily.h"

#include <hb.h>
#include <unicode/ubidi.h>
#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <memory>

namespace Com::Brenmoor {
namespace {

constexpr char16_t FirstRightToLeftCharacter = 0x0590;
/// Optional ligatures would make two letters appear, and break, as one.
constexpr hb_feature_t NoLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};

std::size_t shapeCount = 0;

// Gives one level per UTF-16 unit, all zero if ICU fails. The text must not be empty, as the
// largest unit of an empty range is undefined. Surrogates lie above the limit, so text with emoji
// takes the full route too.
std::vector<UBiDiLevel> FindDirectionLevels(const std::u16string& text) {
    std::vector<UBiDiLevel> levels(text.size(), 0);
    if (std::ranges::max(text) < FirstRightToLeftCharacter) {
        return levels;
    }
    UErrorCode status = U_ZERO_ERROR;
    const icu::LocalUBiDiPointer paragraphs(ubidi_open());
    // Each paragraph takes its base direction from its first strongly directed character, or left
    // to right if it has none.
    ubidi_setPara(paragraphs.getAlias(), text.data(), static_cast<std::int32_t>(text.size()), UBIDI_DEFAULT_LTR,
                  nullptr, &status);
    const UBiDiLevel* found = ubidi_getLevels(paragraphs.getAlias(), &status);
    if (U_SUCCESS(status)) {
        std::copy_n(found, levels.size(), levels.begin());
    }
    return levels;
}

/// Whether a line may start at each place in the text.
std::vector<bool> FindLineStarts(const std::u16string& text) {
    UErrorCode status = U_ZERO_ERROR;
    static const icu::LocalUBreakIteratorPointer breaks(ubrk_open(UBRK_LINE, "", nullptr, 0, &status));
    // The extra place is for the break after the last unit. Place 0 stays false, because ubrk_next
    // begins with the first break after it: "ab cd" sets 3 and 5.
    std::vector<bool> starts(text.size() + 1, false);
    if (breaks.isValid()) {
        ubrk_setText(breaks.getAlias(), text.data(), static_cast<std::int32_t>(text.size()), &status);
        for (auto place = ubrk_next(breaks.getAlias()); place != UBRK_DONE; place = ubrk_next(breaks.getAlias())) {
            starts[static_cast<std::size_t>(place)] = true;
        }
    }
    return starts;
}

/// Marks and joiners have to be shaped with the letter they follow.
bool ContinuesCluster(char32_t character) {
    return (U_GET_GC_MASK(static_cast<UChar32>(character)) & (U_GC_M_MASK | U_GC_CF_MASK)) != 0;
}

/// A stretch of text that is shaped in one go: one style, face, script and direction.
struct Segment {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::size_t style = 0;
    const FontFace* face = nullptr;
    hb_script_t script = HB_SCRIPT_COMMON;
    UBiDiLevel level = 0;
};

class Shaper {
public:
    Shaper(const StyledText& source, ShapedText& result)
        : source(source),
          result(result),
          levels(FindDirectionLevels(source.text)),
          lineStarts(FindLineStarts(source.text)),
          characterAt(source.text.size()) {}

    void Run() {
        for (const Segment& segment : Split()) {
            ShapeSegment(segment);
        }
    }

private:
    std::vector<Segment> Split() {
        std::vector<Segment> segments;
        std::size_t style = 0;
        for (std::size_t end = 0; end < source.text.size();) {
            const std::size_t begin = end;
            char32_t character = 0;
            U16_NEXT_UNSAFE(source.text, end, character);
            // Both halves of a surrogate pair get the same number: "a", an emoji and "b" fill in
            // 0, 1, 1, 2.
            std::fill_n(&characterAt[begin], end - begin, result.characterCount++);
            // One step per character is enough as long as no run is empty. The runs have to reach
            // the end of the text.
            if (begin >= source.runs[style].end) {
                ++style;
            }
            const Segment next = Describe(character, {.begin = begin, .end = end, .style = style},
                                          segments.empty() ? nullptr : &segments.back());
            if (segments.empty() || !TryExtend(segments.back(), next)) {
                segments.push_back(next);
            }
        }
        return segments;
    }

    Segment Describe(char32_t character, Segment segment, const Segment* previous) const {
        FontFamily& family = FontFamily::Get(result.styles[segment.style].bold);
        // In another face, a mark or joiner would land in a segment of its own and be shaped
        // without its letter. It stays if the face has a glyph for it (0 means missing), or if it
        // shows nothing by default, as a variation selector does.
        const bool staysInFace =
            previous != nullptr && ContinuesCluster(character) &&
            (previous->face->GlyphOf(character) != 0 ||
             u_hasBinaryProperty(static_cast<UChar32>(character), UCHAR_DEFAULT_IGNORABLE_CODE_POINT));
        segment.face = staysInFace ? previous->face : &family.FaceFor(character == '\n' ? ' ' : character);
        segment.level = levels[segment.begin];
        const hb_script_t script = hb_unicode_script(hb_unicode_funcs_get_default(), character);
        segment.script = script == HB_SCRIPT_INHERITED ? HB_SCRIPT_COMMON : script;
        return segment;
    }

    bool TryExtend(Segment& segment, const Segment& next) const {
        const bool scriptsAgree =
            segment.script == next.script || segment.script == HB_SCRIPT_COMMON || next.script == HB_SCRIPT_COMMON;
        // A line feed is kept alone on both sides, which lets ShapeSegment recognise it by the
        // segment's first unit.
        if (!scriptsAgree || segment.style != next.style || segment.face != next.face || segment.level != next.level ||
            source.text[segment.begin] == '\n' || source.text[next.begin] == '\n') {
            return false;
        }
        segment.end = next.end;
        // A segment that began with common characters takes on the first real script: "(" and then
        // "a" becomes Latin, a comma may still join, and a Cyrillic letter starts a new segment.
        if (segment.script == HB_SCRIPT_COMMON) {
            segment.script = next.script;
        }
        return true;
    }

    // Has to run before the cluster's first glyph is added, since firstGlyph is the current glyph
    // count. A size set by a tag wins; otherwise a font of 25 at scale 0.9 gives 22.5. ICU does
    // not count a no-break space as whitespace, so isSpace stays false for it.
    GlyphCluster StartCluster(const Segment& segment, std::size_t place) const {
        const TextStyle& style = result.styles[segment.style];
        const char16_t unit = source.text[place];
        return {.face = segment.face,
                .firstGlyph = result.glyphs.size(),
                .character = characterAt[place],
                .style = segment.style,
                .size = style.size.value_or(result.font.size * style.scale),
                .level = segment.level,
                .isSpace = u_isWhitespace(unit) != 0,
                .isLineFeed = unit == '\n',
                .mayStartLine = lineStarts[place]};
    }

    void ShapeSegment(const Segment& segment) {
        if (source.text[segment.begin] == '\n') {
            result.clusters.push_back(StartCluster(segment, segment.begin));
            return;
        }
        const bool rightToLeft = segment.level % 2 != 0;
        hb_buffer_clear_contents(buffer.get());
        // HarfBuzz sees the whole text with the segment marked in it, so letters at its edges can
        // take the forms that their neighbours call for, and cluster values are places in the full
        // text.
        hb_buffer_add_utf16(buffer.get(), reinterpret_cast<const std::uint16_t*>(source.text.data()),
                            static_cast<int>(source.text.size()), static_cast<unsigned>(segment.begin),
                            static_cast<int>(segment.end - segment.begin));
        hb_buffer_set_direction(buffer.get(), rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
        hb_buffer_set_script(buffer.get(), segment.script);
        hb_shape(segment.face->ShapingFont(), buffer.get(), &NoLigatures, 1);
        // Right-to-left glyphs come out from left to right. Reversing by cluster restores reading
        // order, yet keeps the glyphs within a cluster from left to right, as CollectClusters adds
        // up their advances.
        if (rightToLeft) {
            hb_buffer_reverse_clusters(buffer.get());
        }
        CollectClusters(segment);
    }

    void CollectClusters(const Segment& segment) {
        unsigned count = 0;
        const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer.get(), &count);
        const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
        for (unsigned i = 0; i < count; ++i) {
            if (i == 0 || glyphs[i].cluster != glyphs[i - 1].cluster) {
                result.clusters.push_back(StartCluster(segment, glyphs[i].cluster));
            }
            GlyphCluster& cluster = result.clusters.back();
            const float unit = cluster.size * segment.face->EmsPerUnit();
            const Vector2 offset = Vector2(positions[i].x_offset, positions[i].y_offset) * unit;
            // The advance so far puts this glyph after the earlier ones of its cluster, so its own
            // advance may be added only afterwards.
            result.glyphs.push_back({glyphs[i].codepoint, offset + Vector2(cluster.advance, 0)});
            cluster.advance += static_cast<float>(positions[i].x_advance) * unit;
            ++cluster.glyphCount;
        }
    }

    const StyledText& source;
    ShapedText& result;
    std::vector<UBiDiLevel> levels;
    std::vector<bool> lineStarts;
    std::vector<std::size_t> characterAt;
    std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer{hb_buffer_create(), hb_buffer_destroy};
};

} // namespace

// Adds one style per run in the same order, so a run's index is also its style's index. Tags can
// add bold or italic to the font's look but not remove them. Empty text still counts as a run of
// Shape, and skips the Shaper, which needs at least one unit.
ShapedText ShapedText::Shape(const StyledText& text, const TextFont& font) {
    ++shapeCount;
    ShapedText shaped{.font = font, .links = text.links};
    for (const StyleRun& run : text.runs) {
        TextStyle& style = shaped.styles.emplace_back(run.style);
        style.bold = style.bold || font.bold;
        style.italic = style.italic || font.italic;
    }
    if (!text.text.empty()) {
        Shaper(text, shaped).Run();
    }
    return shaped;
}

std::size_t ShapedText::ShapeCount() {
    return shapeCount;
}

} // namespace Com::Brenmoor
