/*
 * Builds an SVG document from layer strings and decodes it into a bitmap. Each layer is split into
 * a shape, an ink and a place, and each name is looked up in a text table that is read on first
 * use and then kept. A single layer that starts with "model/" takes another path and is painted
 * from a model. A name missing from its table throws, so no picture comes back with a layer left
 * out.
 */
#include "ui/render/Artwork.h"

#include "base/Strings.h"
#include "platform/Assets.h"
#include "views/models/ModelLibrary.h"
#include "views/models/ModelPortrait.h"

#include <fmt/format.h>

#include <iterator>
#include <map>
#include <sstream>
#include <stdexcept>

namespace Com::Brenmoor::Talvane {

namespace {

/// The side of the square that all shapes are drawn in.
constexpr double Box = 512;

/// The rest of each row, by its first word.
using Table = std::map<std::string, std::string>;

// The key ends at the first space, and of two rows with the same key the first wins. A row without
// a space maps to itself, because npos + 1 wraps round to 0.
Table ReadTable(std::string_view text) {
    Table table;
    for (const std::string& row : Artwork::Rows(text)) {
        const std::size_t gap = row.find(' ');
        table.emplace(row.substr(0, gap), row.substr(gap + 1));
    }
    return table;
}

// The reference points into the table, so the table has to outlive it; the callers pass static
// ones.
const std::string& Find(const Table& table, const std::string& name, std::string_view kind) {
    const auto found = table.find(name);
    if (found == table.end()) {
        throw std::runtime_error(fmt::format("The art tables have no {} called \"{}\"", kind, name));
    }
    return found->second;
}

const std::string& Shape(const std::string& name) {
    // The texts are joined as they are, so each but the last has to end with a line break. A shape
    // in an earlier text hides one of the same name in a later text.
    static const Table shapes =
        ReadTable(Assets::Read("art/parts/shapes.txt") + Assets::Read("art/parts/portraits.txt") +
                  Assets::ReadGenerated("game-icons.txt"));
    return Find(shapes, name, "shape");
}

struct Ink {
    std::string top;
    std::string bottom;
    std::string outline;
};

Ink InkNamed(const std::string& name) {
    static const Table inks = ReadTable(Assets::Read("art/parts/inks.txt"));
    const std::vector<std::string> words = Artwork::Words(Find(inks, name, "ink"));
    // A row with fewer than three words throws here; further words are ignored.
    return {words.at(0), words.at(1), words.at(2)};
}

// The columns are the centre's x and y and the size, in percent of the box. For "50 50 50" the
// size is 0.5 and the corner lies at (0.5 - 0.25) * 512, which gives "translate(128.0 128.0)
// scale(0.50)".
std::string TransformOf(const std::string& place) {
    static const Table places = ReadTable(Assets::Read("art/parts/places.txt"));
    const std::vector<std::string> words = Artwork::Words(Find(places, place, "place"));
    const auto share = [&words](std::size_t column) { return Strings::ParseDouble(words.at(column)).value() / 100; };
    const double size = share(2);
    return fmt::format("translate({:.1f} {:.1f}) scale({:.2f})", (share(0) - size / 2) * Box,
                       (share(1) - size / 2) * Box, size);
}

std::string LayerSvg(const std::string& layer, std::size_t number) {
    constexpr int OutlineWidth = 30;
    const std::vector<std::string> placed = Strings::Split(layer, '@');
    const std::vector<std::string> inked = Strings::Split(placed.at(0), ':');
    const std::string& shape = Shape(inked.at(0));
    // A layer with no ink is white, and one with no place fills the whole box.
    const Ink ink = InkNamed(inked.size() > 1 ? inked[1] : "white");

    // The layer's number keeps the gradient ids apart within one document, or layers would share
    // an ink.
    std::string svg = fmt::format(R"(<linearGradient id="ink{}" gradientUnits="userSpaceOnUse" x1="0" y1="40" x2="0" )"
                                  R"(y2="440"><stop offset="0" stop-color="{}"/><stop offset="1" stop-color="{}"/>)"
                                  R"(</linearGradient><g transform="{}">)",
                                  number, ink.top, ink.bottom, TransformOf(placed.size() > 1 ? placed[1] : "whole"));
    // The outline goes beneath the fill, which then covers the inner half of the stroke: of 30
    // units about 15 show outside a filled shape, before the place scales them.
    if (ink.outline != "none") {
        svg += fmt::format(R"(<g stroke="{}" stroke-width="{}" stroke-linejoin="round">{}</g>)", ink.outline,
                           OutlineWidth, Strings::Replace(shape, "currentColor", ink.outline));
    }
    return svg + Strings::Replace(shape, "currentColor", fmt::format("url(#ink{})", number)) + "</g>";
}

} // namespace

Bitmap Artwork::Paint(std::span<const std::string> layers, int side) {
    constexpr std::string_view ModelPrefix = "model/";
    // Only a lone model layer is handled here. Among other layers the same text would be looked up
    // as a shape.
    if (layers.size() == 1 && layers.front().starts_with(ModelPrefix)) {
        return Models::PaintPortrait(*Models::ModelLibrary::Get(layers.front().substr(ModelPrefix.size())), side);
    }
    std::string svg = fmt::format(R"(<svg width="{0}" height="{0}" viewBox="0 0 {0} {0}">)", Box);
    for (std::size_t number = 0; number < layers.size(); ++number) {
        svg += LayerSvg(layers[number], number);
    }
    return Bitmap::DecodeSvg(svg + "</svg>", side, side).value();
}

std::vector<std::string> Artwork::Rows(std::string_view table) {
    std::vector<std::string> rows = Strings::Split(table, '\n');
    std::erase_if(rows, [](const std::string& row) { return Strings::IsBlank(row) || row.starts_with('#'); });
    return rows;
}

// Splits at runs of white space, so the columns of a row may be padded to line up.
std::vector<std::string> Artwork::Words(const std::string& row) {
    std::istringstream stream(row);
    return {std::istream_iterator<std::string>(stream), {}};
}

} // namespace Com::Brenmoor::Talvane
