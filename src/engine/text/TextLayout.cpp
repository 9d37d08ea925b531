/*
 * Breaks shaped text into lines, finds a scale at which they fit the box, and places the glyphs.
 * Arrange tries scales on temporary Paragraphs, builds a final one at the chosen scale, cuts it
 * short unless the text may spill, and hands each line to PlaceLine. Inside Paragraphs all lengths
 * are unshrunk and a smaller scale shows up as more room, so the text is not shaped again; the
 * scale is multiplied in on the way out. Baselines count downwards there, while placed points have
 * y up.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/FontFamily.h"

#include <unicode/ubidi.h>

#include <algorithm>
#include <limits>
#include <span>

namespace Com::Brenmoor {
namespace {

/// Text still fits a box that was sized from its own measure, whatever rounding did to that on the way.
constexpr float Slack = 0.05f;
// Each step halves the range still in question: from 0.6 to 1, six steps leave 0.4 / 64, or about
// 0.006.
constexpr int ShrinkSteps = 6;
constexpr char32_t Ellipsis = U'\u2026';
constexpr float Unlimited = std::numeric_limits<float>::infinity();

/// A range of clusters. Its lengths are those of the text before any shrinking.
struct Line {
    // The end is exclusive. Line feeds, and spaces dropped at a wrap, lie between one line's end
    // and the next one's begin.
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0;
    /// The largest font size on it.
    float size = 0;
    /// Down from the top of the first line.
    float baseline = 0;
    bool splitsWord = false;
    /// The cluster whose style the ellipsis takes, when the line was cut short.
    const GlyphCluster* cutAt = nullptr;
};

/// Breaks text into lines for a box. Shrinking the text is the same as breaking it for a larger box.
class Paragraphs {
public:
    Paragraphs(const ShapedText& text, const TextBox& box, float scale)
        : text(text),
          face(FontFamily::Get(text.font.bold).Primary()),
          room(RoomFor(box.size.x, scale), RoomFor(box.size.y, scale)) {
        // This ends because AddLine takes at least one cluster each time, even one wider than the
        // box.
        for (std::size_t next = 0; next < text.clusters.size();) {
            next = AddLine(next, box.wraps ? room.x : Unlimited);
        }
        // A line feed at the very end opens one more, empty line, so "a" and a line feed make two
        // lines.
        if (!text.clusters.empty() && text.clusters.back().isLineFeed) {
            lines.push_back(MakeLine(text.clusters.size(), text.clusters.size()));
        }
        float top = 0;
        for (Line& line : lines) {
            // Spacing stretches the step between lines but not the space above the first or below
            // the last. With an ascent of 18, a descent of 6 and a spacing of 1.5, the baselines
            // are 18 and 54, and Size gives a height of 60.
            line.baseline = top + Ascent(line);
            top += (Ascent(line) + Descent(line)) * box.lineSpacing;
        }
    }

    const std::vector<Line>& Lines() const { return lines; }
    float Ascent(const Line& line) const { return face.Ascent() * line.size; }
    float Descent(const Line& line) const { return face.Descent() * line.size; }

    Vector2 Size() const {
        if (lines.empty()) {
            return {0, 0};
        }
        return {std::ranges::max(lines, {}, &Line::width).width, Bottom(lines.back())};
    }

    // A word split across lines counts as not fitting, so text shrinks further to keep its words
    // whole.
    bool Fits() const {
        const Vector2 size = Size();
        return size.x <= room.x && size.y <= room.y && std::ranges::none_of(lines, &Line::splitsWord);
    }

    /// Drops what lies outside the box, but for the first line.
    void Truncate() {
        const std::size_t lineCount = lines.size();
        while (lines.size() > 1 && Bottom(lines.back()) > room.y) {
            lines.pop_back();
        }
        for (Line& line : lines) {
            // The last line left gets an ellipsis even if it fits, to show that lines after it
            // were dropped.
            if (line.width > room.x || (&line == &lines.back() && lines.size() < lineCount)) {
                CutShort(line);
            }
        }
    }

    PlacedGlyph EllipsisFor(const GlyphCluster& cluster) const {
        return {.face = &face,
                .id = face.GlyphOf(Ellipsis),
                .size = cluster.size,
                .style = cluster.style,
                .character = cluster.character};
    }

private:
    // At scale 0.5 a side of 100 gives room for 200.1 unshrunk pixels.
    static float RoomFor(float side, float scale) { return side > 0 ? (side + Slack) / scale : Unlimited; }

    float Bottom(const Line& line) const { return line.baseline + Descent(line); }

    /// Adds the line that starts at `begin`, and returns where the next one starts.
    std::size_t AddLine(std::size_t begin, float maxWidth) {
        float width = 0;
        std::size_t lastBreak = begin;
        for (std::size_t i = begin; i < text.clusters.size(); ++i) {
            const GlyphCluster& cluster = text.clusters[i];
            if (cluster.isLineFeed) {
                EndParagraph(begin, i, maxWidth);
                return i + 1;
            }
            lastBreak = cluster.mayStartLine ? i : lastBreak;
            width += cluster.advance;
            // Spaces may run over the edge, as they are trimmed at the wrap. With clusters 10 wide
            // and a limit of 45, "ab cde" overflows at "d": the last break is before "c", so this
            // line keeps "ab" and the next starts at "c". Without such a break the word is split
            // before the cluster that overflows.
            if (width > maxWidth && i > begin && !cluster.isSpace) {
                const std::size_t end = lastBreak > begin ? lastBreak : i;
                lines.push_back(MakeLine(begin, WithoutTrailingSpaces(begin, end)));
                lines.back().splitsWord = lastBreak == begin;
                return end;
            }
        }
        EndParagraph(begin, text.clusters.size(), maxWidth);
        return text.clusters.size();
    }

    /// Spaces at the end of a paragraph count as long as there is room for them.
    void EndParagraph(std::size_t begin, std::size_t end, float maxWidth) {
        const Line whole = MakeLine(begin, end);
        // Trailing spaces stay or go together: with a limit of 45 and clusters 10 wide, "abc" and
        // two spaces measure 50 and are cut back to 30.
        lines.push_back(whole.width <= maxWidth ? whole : MakeLine(begin, WithoutTrailingSpaces(begin, end)));
    }

    std::size_t WithoutTrailingSpaces(std::size_t begin, std::size_t end) const {
        while (end > begin && text.clusters[end - 1].isSpace) {
            --end;
        }
        return end;
    }

    Line MakeLine(std::size_t begin, std::size_t end) const {
        // An empty line borrows the size of a cluster near it, often its own line feed, or it
        // would have no height.
        Line line{.begin = begin, .end = end, .size = begin == end ? ClusterNear(begin).size : 0};
        for (const GlyphCluster& cluster : std::span(text.clusters).subspan(begin, end - begin)) {
            line.width += cluster.advance;
            line.size = std::max(line.size, cluster.size);
        }
        return line;
    }

    const GlyphCluster& ClusterNear(std::size_t index) const {
        return text.clusters[std::min(index, text.clusters.size() - 1)];
    }

    // Drops clusters from the end until the last one is no space and leaves room for an ellipsis
    // of its size. With room for 50, six clusters of 10 and an ellipsis of 12, three clusters stay
    // and the width becomes 42. If none can stay, the ellipsis stands alone in the style of the
    // line's first cluster.
    void CutShort(Line& line) const {
        const float ellipsisEms = face.Advance(face.GlyphOf(Ellipsis));
        line.cutAt = &ClusterNear(line.begin);
        while (line.end > line.begin) {
            const GlyphCluster& last = text.clusters[line.end - 1];
            if (!last.isSpace && line.width + ellipsisEms * last.size <= room.x) {
                line.cutAt = &last;
                break;
            }
            line.width -= last.advance;
            --line.end;
        }
        line.width += ellipsisEms * line.cutAt->size;
    }

    const ShapedText& text;
    const FontFace& face;
    Vector2 room;
    std::vector<Line> lines;
};

// Searches by halving between minScale and 1. The lower end is either a scale that passed Fits or
// minScale itself, which is not tested; if the text is too large even there, Truncate deals with
// the rest.
float FindScale(const ShapedText& text, const TextBox& box) {
    if (box.overflow != TextOverflow::Shrink || Paragraphs(text, box, 1).Fits()) {
        return 1;
    }
    float fitting = box.minScale;
    float tooLarge = 1;
    for (int step = 0; step < ShrinkSteps; ++step) {
        const float middle = (fitting + tooLarge) / 2;
        (Paragraphs(text, box, middle).Fits() ? fitting : tooLarge) = middle;
    }
    return fitting;
}

/// The clusters of a line from left to right.
std::vector<const GlyphCluster*> InVisualOrder(const ShapedText& text, const Line& line) {
    const auto clusters = std::span(text.clusters).subspan(line.begin, line.end - line.begin);
    std::vector<UBiDiLevel> levels(clusters.size());
    std::ranges::transform(clusters, levels.begin(), &GlyphCluster::level);
    std::vector<std::int32_t> order(clusters.size());
    // Direction is resolved per line, after breaking. The result maps places on screen to
    // clusters: levels 0 0 1 1 0 give the order 0 1 3 2 4.
    ubidi_reorderVisual(levels.data(), static_cast<std::int32_t>(levels.size()), order.data());

    std::vector<const GlyphCluster*> ordered;
    ordered.reserve(order.size());
    for (const std::int32_t index : order) {
        ordered.push_back(&clusters[static_cast<std::size_t>(index)]);
    }
    return ordered;
}

// Grows the last area when the new one continues the same link on the same line. PlaceLine uses
// one cluster's right edge as the next one's left, so the corners match.
void AddLinkArea(std::vector<LinkArea>& links, const Rect& area, std::size_t link) {
    if (!links.empty() && links.back().link == link && links.back().area.max == Vector2(area.min.x, area.max.y)) {
        links.back().area.max = area.max;
    } else {
        links.push_back({area, link});
    }
}

void PlaceLine(TextLayout& layout, const ShapedText& text, const Paragraphs& paragraphs, const Line& line,
               Vector2 pen) {
    const float top = pen.y + paragraphs.Ascent(line) * layout.scale;
    const float bottom = pen.y - paragraphs.Descent(line) * layout.scale;
    for (const GlyphCluster* cluster : InVisualOrder(text, line)) {
        // Spaces draw nothing, but they still move the pen and count towards a link's area.
        const std::size_t glyphCount = cluster->isSpace ? 0 : cluster->glyphCount;
        for (const ShapedGlyph& glyph : std::span(text.glyphs).subspan(cluster->firstGlyph, glyphCount)) {
            layout.glyphs.push_back({cluster->face, glyph.id, pen + glyph.offset * layout.scale,
                                     cluster->size * layout.scale, cluster->style, cluster->character});
        }
        const float right = pen.x + cluster->advance * layout.scale;
        if (const auto link = text.styles[cluster->style].link) {
            AddLinkArea(layout.links, {{pen.x, bottom}, {right, top}}, *link);
        }
        pen.x = right;
    }
    if (line.cutAt != nullptr) {
        PlacedGlyph& ellipsis = layout.glyphs.emplace_back(paragraphs.EllipsisFor(*line.cutAt));
        ellipsis.pen = pen;
        // EllipsisFor gives the unshrunk size, unlike the glyphs placed above.
        ellipsis.size *= layout.scale;
        layout.truncated = true;
    }
}

} // namespace

TextLayout TextLayout::Arrange(const ShapedText& text, const TextBox& box) {
    TextLayout layout{.scale = FindScale(text, box)};
    Paragraphs paragraphs(text, box, layout.scale);
    if (box.overflow != TextOverflow::Spill) {
        paragraphs.Truncate();
    }
    const Vector2 size = paragraphs.Size() * layout.scale;
    layout.lineCount = paragraphs.Lines().size();

    // The spare room is shared out by alignment: at a share of 0.5, a width of 120 in a box of 200
    // starts at 40. In a box of width 0 it starts at -60, centred on the edge.
    const auto leftFor = [&box](float width) { return (box.size.x - width) * LeadingShare(box.horizontal); };
    const float top = -(box.size.y - size.y) * LeadingShare(box.vertical);
    layout.block = Rect::FromCorner({leftFor(size.x), top - size.y}, size);
    for (const Line& line : paragraphs.Lines()) {
        PlaceLine(layout, text, paragraphs, line,
                  {leftFor(line.width * layout.scale), top - line.baseline * layout.scale});
    }
    return layout;
}

Vector2 TextLayout::Measure(const ShapedText& text, const TextBox& box) {
    return Paragraphs(text, box, 1).Size();
}

float TextLayout::LineHeight(const TextFont& font) {
    const FontFace& face = FontFamily::Get(font.bold).Primary();
    return (face.Ascent() + face.Descent()) * font.size;
}

// Adds up advances from each place where a line may start. A space adds to the width but cannot
// set the maximum, so blanks after a word do not count.
float TextLayout::WidestWord(const ShapedText& text) {
    float widest = 0;
    float width = 0;
    for (const GlyphCluster& cluster : text.clusters) {
        width = (cluster.mayStartLine ? 0 : width) + cluster.advance;
        if (!cluster.isSpace) {
            widest = std::max(widest, width);
        }
    }
    return widest;
}

std::optional<std::size_t> TextLayout::LinkAt(Vector2 point) const {
    const auto hit = std::ranges::find_if(links, [point](const LinkArea& link) { return link.area.Contains(point); });
    return hit == links.end() ? std::nullopt : std::optional(hit->link);
}

} // namespace Com::Brenmoor
