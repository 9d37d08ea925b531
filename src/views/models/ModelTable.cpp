/*
 * Splits the text of all designs into rows once, then runs a design's rows against a fresh builder
 * whenever a model is asked for. A row is read from left to right as a chain: each leading word
 * places, mirrors or otherwise wraps what follows it, and the chain ends in a shape with its
 * surface and numbers, or in another design. Shapes, surfaces and placements are looked up in
 * three constant tables. Apart from its heading, a design is not checked until it is built, and
 * errors travel up as exceptions that gain the name and the row on the way.
 */
#include "views/models/ModelTable.h"

#include "base/Format.h"
#include "base/Strings.h"
#include "ui/render/Artwork.h"
#include "views/models/Fittings.h"
#include "views/models/Shapes.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace Com::Brenmoor::Talvane::Models {

namespace {

using Steps = ModelBuilder::Steps;

/// The numbers of one word, such as "-4,1.5,0".
class Numbers {
public:
    // Each item has to be a number: value() throws for one that is not, so a slip is reported
    // instead of turning into a zero.
    explicit Numbers(std::string_view word) {
        for (const std::string& number : Strings::Split(word, ',')) {
            values.push_back(static_cast<float>(Strings::ParseDouble(number).value()));
        }
    }

    // Throws if the number is missing, which makes it a required one; Or is for those that a row
    // may leave out.
    float operator[](std::size_t index) const { return values.at(index); }
    float Or(std::size_t index, float fallback) const { return index < values.size() ? values[index] : fallback; }
    int Count(std::size_t index) const { return RoundToInt(values.at(index)); }
    Vector2 Flat() const { return {values.at(0), values.at(1)}; }
    Vector3 Point() const { return {Flat(), values.at(2)}; }

private:
    std::vector<float> values;
};

/// A row from its shape on: what the part is made of, and the words of numbers that follow.
struct Part {
    // Counting starts behind the surface: in "box steel 0,0,1 2,2,2", word 0 is the centre and
    // word 1 the size.
    const Numbers& operator[](std::size_t index) const { return words.at(index); }

    // Takes every word from `first` to the end as a corner, so an outline has to come last in its
    // row.
    std::vector<Vector2> Outline(std::size_t first) const {
        std::vector<Vector2> outline;
        for (std::size_t index = first; index < words.size(); ++index) {
            outline.push_back(words[index].Flat());
        }
        return outline;
    }

    ModelBuilder& model;
    Surface surface;
    std::vector<Numbers> words;
};

template <class Value>
const Value& Lookup(const std::map<std::string_view, Value>& table, std::string_view name) {
    const auto found = table.find(name);
    if (found == table.end()) {
        throw std::runtime_error(Format("unknown word \"{0}\"", name));
    }
    // The reference leads into the table, not to the name, so it outlives a temporary name.
    return found->second;
}

constexpr Surface Mottled(Surface surface, float mottle) {
    surface.mottle = mottle;
    return surface;
}

constexpr Surface Natural(Surface surface, float mottle) {
    surface.plated = false;
    return Mottled(surface, mottle);
}

constexpr Surface Gem(std::uint32_t rgb) {
    return {Color::FromRgb(rgb), {.emissive = 0.4F, .gloss = 0.9F}};
}

const std::map<std::string_view, Surface> SurfacesByName{
    {"white", Surfaces::White},
    {"steel", Surfaces::Steel},
    {"grey", Surfaces::Grey},
    {"dark", Surfaces::Dark},
    {"hazard", Surfaces::Hazard},
    {"solar", Surfaces::Solar},
    {"paint", Surfaces::Paint},
    {"trim", Surfaces::Trim},
    {"glass", Gem(0x2FA8E0)},
    {"gold", Surface::Metal(0xE0B858, 0.9F)},
    {"copper", Surface::Metal(0xC2703E)},
    {"teal", Surface::Metal(0x3E9C96)},
    {"rust", Mottled(Surface::Metal(0xB0683E, 0.2F), 0.4F)},
    {"soot", Mottled(Surface::Metal(0x6A6670, 0.3F), 0.4F)},
    {"blood", Surface::Metal(0xC42A26)},
    {"chitin", Natural(Surface::Metal(0x7852A8, 0.9F), 0.4F)},
    {"sinew", Natural(Surface::Metal(0x3A2C58, 0.7F), 0.3F)},
    {"bone", Surface::Metal(0xCFC8B0)},
    {"stone", Natural(Surface::Metal(0x9A9088, 0.05F), 0.4F)},
    {"sand", Natural(Surface::Metal(0xA88A5E, 0.05F), 0.4F)},
    {"slate", Natural(Surface::Metal(0x667088, 0.1F), 0.4F)},
    {"ore", Gem(0xF08A4A)},
    {"pyrite", Gem(0xFFD648)},
    {"oxilium", Gem(0x58F0E0)},
    {"amethyst", Gem(0xC070FF)},
    {"window", Surfaces::Window},
    {"cyan", Surfaces::Cyan},
    {"blue", Surface::Light(0x4A86FF)},
    {"flame", Surface::Light(0xFF9440)},
    {"red", Surface::Light(0xFF4438)},
    {"green", Surface::Light(0x7CFF78)},
    {"violet", Surface::Light(0xC468FF)},
    {"void", Surface::Light(0x010103)},
    {"sunfire", Natural(Surface::Light(0xC8681C), 0.7F)},
    {"starfire", Natural(Surface::Light(0x3C78C8), 0.7F)},
};

// Each word is one section, "x,halfWidth,halfHeight" with an optional y and z: "-4,1.5,0.8" is a
// cut at x = -4, 3 wide and 1.6 high, centred on the axis.
void AddHull(const Part& part) {
    std::vector<Shapes::Section> sections;
    for (const Numbers& word : part.words) {
        sections.push_back({word[0], word[1], word[2], word.Or(3, 0), word.Or(4, 0)});
    }
    Shapes::Hull(part.model, part.surface, sections);
}

// The row gives bottom and top, then one half of the outline. The other half is added in reverse,
// so that the corners still run round in one direction. Corners on the centre line are not
// repeated: (4,0), (1,2), (-3,0) gains only (1,-2).
void AddDeck(const Part& part) {
    const std::vector<Vector2> port = part.Outline(1);
    std::vector<Vector2> outline = port;
    for (auto corner = port.rbegin(); corner != port.rend(); ++corner) {
        if (corner->y != 0) {
            outline.emplace_back(corner->x, -corner->y);
        }
    }
    Shapes::Plate(part.model, part.surface, outline, part[0][0], part[0][1]);
}

// The first word is the number of sides; each later one is a joint, "x,y,z,radius", with all four
// numbers required.
void AddTube(const Part& part) {
    std::vector<Shapes::Joint> path;
    for (std::size_t index = 1; index < part.words.size(); ++index) {
        path.push_back({part[index].Point(), part[index][3]});
    }
    Shapes::Tube(part.model, part.surface, path, part[0].Count(0));
}

// Two words are opposite corners of a rectangle: "0,0 2,1" becomes (0,0), (2,0), (2,1), (0,1). Any
// other number of words is used as the outline itself.
void AddPaint(const Part& part) {
    std::vector<Vector2> outline = part.Outline(0);
    if (outline.size() == 2) {
        outline = {outline[0], {outline[1].x, outline[0].y}, outline[1], {outline[0].x, outline[1].y}};
    }
    part.model.Repaint(outline, part.surface);
}

// Only the colour of the surface is used, with the optional second number as its alpha. The lamp
// sits at the origin, so a placement earlier in the row has to move it.
template <Lamp::Kind Kind>
void AddLamp(const Part& part) {
    part.model.AddLamp({Kind, {}, part[0][0], part.surface.color.WithAlpha(part[0].Or(1, 1))});
}

// The function is a template argument, so that each fitting yields a plain function of the one
// type that the table holds.
template <void (*Fitting)(ModelBuilder&, const Surface&)>
void AddFitting(const Part& part) {
    Fitting(part.model, part.surface);
}

template <void (*Row)(ModelBuilder&, const Surface&, Vector2, Vector2, int, float)>
void AddInRow(const Part& part) {
    Row(part.model, part.surface, part[0].Flat(), part[1].Flat(), part[2].Count(0), part[2][1]);
}

// The default refinements of Shapes do not reach through a function pointer, so the row must name
// them after the radii.
template <void (*Round)(ModelBuilder&, const Surface&, Vector3, Vector3, int)>
void AddRound(const Part& part) {
    Round(part.model, part.surface, {}, part[0].Point(), part[1].Count(0));
}

const std::map<std::string_view, void (*)(const Part&)> ShapesByName{
    {"hull", AddHull},
    {"deck", AddDeck},
    {"tube", AddTube},
    {"paint", AddPaint},
    {"plate", [](const Part& p) { Shapes::Plate(p.model, p.surface, p.Outline(1), p[0][0], p[0][1]); }},
    {"box", [](const Part& p) { Shapes::Box(p.model, p.surface, p[0].Point(), p[1].Point()); }},
    {"block", [](const Part& p) { Shapes::Block(p.model, p.surface, p[0].Point(), p[1].Point()); }},
    {"lathe", [](const Part& p) { Shapes::Lathe(p.model, p.surface, p.Outline(1), p[0].Count(0)); }},
    {"arc",
     [](const Part& p) { Shapes::Arc(p.model, p.surface, p[0][0], p[1].Flat(), p[0].Or(1, 0), p[0].Or(2, 360)); }},
    {"ball", AddRound<Shapes::Ball>},
    {"rock", AddRound<Shapes::Rock>},
    {"engine", AddFitting<Fittings::Engine>},
    {"bridge", AddFitting<Fittings::Bridge>},
    {"launcher", AddFitting<Fittings::Launcher>},
    {"dish", AddFitting<Fittings::Dish>},
    {"mast", AddFitting<Fittings::Mast>},
    {"tank", AddFitting<Fittings::Tank>},
    {"crystals", AddFitting<Fittings::Crystals>},
    {"turret", [](const Part& p) { Fittings::Turret(p.model, p.surface, p[0].Count(0)); }},
    {"truss", [](const Part& p) { Fittings::Truss(p.model, p.surface, p[0].Point(), p[1].Point(), p[2][0]); }},
    {"panels", [](const Part& p) { Fittings::Panels(p.model, p.surface, p[0].Point(), p[1].Flat()); }},
    {"windows", AddInRow<Fittings::Windows>},
    {"vents", AddInRow<Fittings::Vents>},
    {"greebles",
     [](const Part& p) {
         Fittings::Greebles(p.model, p.surface, {p[0].Flat(), p[1].Flat()}, p[2].Count(0), p[2][1]);
     }},
    {"halo", AddLamp<Lamp::Kind::Halo>},
    {"ring", AddLamp<Lamp::Kind::Ring>},
    {"cloud", AddLamp<Lamp::Kind::Cloud>},
};

// The numbers are "x,y", then scale, then yaw, while At takes the yaw first. The height comes from
// what has been built so far, so the row for the base must stand before this one.
void StandOnTop(ModelBuilder& model, const Numbers& place, const Steps& steps) {
    const std::optional<Vector3> top = model.Top(place.Flat());
    if (!top) {
        throw std::runtime_error("there is nothing to stand on");
    }
    model.At(*top, place.Or(3, 0), place.Or(2, 1), steps);
}

// The numbers are the count and the nearest and farthest distance from the middle. The draws are
// separate statements because their order decides the result: swapping two of them changes the
// look of every strewn design.
void Strew(ModelBuilder& model, const Numbers& spread, const Steps& steps) {
    Random& dice = model.Dice();
    for (int index = 0; index < spread.Count(0); ++index) {
        // Each has a sector to itself, so that even a few look spread out.
        const float angle = 2 * Pi * (static_cast<float>(index) + dice.Value() * 0.8F) / spread[0];
        const Vector2 place = Vector2(std::cos(angle), std::sin(angle)) * dice.Range(spread[1], spread[2]);
        // The sideways part is at most as long as the upward 1, so nothing leans more than 45
        // degrees.
        const Vector3 up(dice.InsideUnitCircle(), 1);
        const float yaw = dice.Range(0.0F, 360.0F);
        const float scale = dice.Range(0.55F, 1.0F);
        // The steps run anew for each copy and share the builder's dice, so strewn rocks differ in
        // shape as well as in place.
        model.Along({place, 0}, up, [&] { model.At({}, yaw, scale, steps); });
    }
}

const std::map<std::string_view, void (*)(ModelBuilder&, const Numbers&, const Steps&)> PlacementsByName{
    {"at", [](ModelBuilder& m, const Numbers& n, const Steps& s) { m.At(n.Point(), n.Or(4, 0), n.Or(3, 1), s); }},
    {"turn", [](ModelBuilder& m, const Numbers& n, const Steps& s) { m.At({}, n[0], 1, s); }},
    {"tilt", [](ModelBuilder& m, const Numbers& n, const Steps& s) { m.Along({}, n.Point(), s); }},
    {"around", [](ModelBuilder& m, const Numbers& n, const Steps& s) { m.Around(n.Count(0), s); }},
    {"row",
     [](ModelBuilder& m, const Numbers& n, const Steps& s) {
         // The first copy stays at the origin: "row:3,2" puts them at x = 0, 2 and 4.
         for (int index = 0; index < n.Count(0); ++index) {
             m.At(Vector3(n[1], n.Or(2, 0), 0) * static_cast<float>(index), 0, 1, s);
         }
     }},
    {"on", StandOnTop},
    {"strew", Strew},
};

/// Depends on nothing but the name, so that a design looks the same wherever it stands in the tables.
std::uint64_t SeedOf(std::string_view name) {
    // "ab" gives 97 * 31 + 98 = 3105. Long names simply wrap round, as unsigned numbers do, and
    // the unsigned letter keeps the seed the same where char is signed.
    return std::accumulate(name.begin(), name.end(), std::uint64_t{0},
                           [](std::uint64_t seed, unsigned char letter) { return seed * 31 + letter; });
}

} // namespace

// A heading such as "= ship,boat 12,0.5" opens a design with two names, a span of 12 and a spin of
// 0.5; the rows below belong to it until the next heading.
ModelTable::ModelTable(std::string_view text) {
    for (std::string& row : Artwork::Rows(text)) {
        if (!row.starts_with('=')) {
            // Before the first heading the index wraps round to a huge one, for which at() throws,
            // so a stray row is refused.
            designs.at(designs.size() - 1).rows.push_back(std::move(row));
            continue;
        }
        const std::vector<std::string> words = Artwork::Words(row);
        const std::vector<std::string> aliases = Strings::Split(words.at(1), ',');
        for (const std::string& alias : aliases) {
            // This is the index that the design gets below, so it must be read before the design
            // is added. If a name is already taken, emplace leaves it with the earlier design.
            indexByName.emplace(alias, designs.size());
        }
        Design& design = designs.emplace_back(Design{aliases.front()});
        if (words.size() > 2) {
            const Numbers figures(words[2]);
            design.span = figures[0];
            design.spin = figures.Or(1, 0);
            names.push_back(design.name);
        }
    }
}

Model ModelTable::Build(std::string_view name) const {
    const Design& design = Find(name);
    // The seed comes from the design's first name, not from the name asked for, so all aliases
    // build the same model.
    ModelBuilder builder(SeedOf(design.name));
    AddRows(builder, design);
    Model model = builder.Build(design.span);
    model.spin = design.spin;
    return model;
}

const ModelTable::Design& ModelTable::Find(std::string_view name) const {
    const auto found = indexByName.find(name);
    if (found == indexByName.end()) {
        throw std::runtime_error(Format("There is no model called \"{0}\"", name));
    }
    return designs[found->second];
}

void ModelTable::AddRows(ModelBuilder& model, const Design& design) const {
    for (const std::string& row : design.rows) {
        try {
            AddRow(model, Artwork::Words(row));
        } catch (const std::exception& error) {
            // A failure inside a used design passes through here once for each level, so the
            // message leads from the outer row to the faulty one.
            throw std::runtime_error(Format("Model {0}, row \"{1}\": {2}", design.name, row, error.what()));
        }
    }
}

// Handles one word and leaves the others to a nested call. In "pair at:0,2,0 box steel 0,0,0
// 1,1,1", Mirrored runs the rest, which moves by 2 in y and then adds the box.
void ModelTable::AddRow(ModelBuilder& model, std::span<const std::string> words) const {
    // Even the last word needs a companion: a shape its surface, "use" its design.
    if (words.size() < 2) {
        throw std::runtime_error("it ends too soon");
    }
    const std::string& word = words.front();
    // Captures by reference, so the steps may run only while this call lasts.
    const Steps rest = [&] { AddRow(model, words.subspan(1)); };
    if (const std::size_t colon = word.find(':'); colon != std::string::npos) {
        Lookup(PlacementsByName, word.substr(0, colon))(model, Numbers(word.substr(colon + 1)), rest);
    } else if (word == "pair") {
        model.Mirrored(rest);
    } else if (word == "fine") {
        model.Fine(rest);
    } else if (word == "use") {
        // Takes over the rows alone; the span and spin of the used design play no part.
        AddRows(model, Find(words[1]));
    } else {
        const std::span<const std::string> figures = words.subspan(2);
        Lookup(ShapesByName,
               word)({model, Lookup(SurfacesByName, words[1]), std::vector<Numbers>(figures.begin(), figures.end())});
    }
}

} // namespace Com::Brenmoor::Talvane::Models
