/*
 * Builds ship and station equipment from lathed, tubed and boxed shapes, all through the
 * ModelBuilder passed in. That builder holds the state the functions share: the current frame, the
 * detail level, the facets so far and the dice. Most small parts go in as fine detail, so the
 * coarse mesh keeps the bulk. Windows, vents and greebles ask it for the top of what already
 * stands there, so the hull has to be built before them.
 */
#include "views/models/Fittings.h"

#include "views/models/Shapes.h"

namespace Com::Brenmoor::Talvane::Models::Fittings {

using namespace Shapes;

namespace {

/// Runs `steps` at evenly spaced places on top of the model, facing along the line.
void InRow(ModelBuilder& model, Vector2 from, Vector2 to, int count, const ModelBuilder::Steps& steps) {
    const float yaw = std::atan2(to.y - from.y, to.x - from.x) * DegreesPerRadian;
    for (int index = 0; index < count; ++index) {
        // A place with nothing below gives no height and is left out, while the others keep their
        // spacing. The pieces are fine detail, which Top ignores, so they never stack on one
        // another.
        if (const std::optional<Vector3> top = model.Top(Lerp(from, to, Ratio(index, count - 1)))) {
            model.Fine([&] { model.At(*top, yaw, 1, steps); });
        }
    }
}

} // namespace

void Engine(ModelBuilder& model, const Surface& flame) {
    constexpr int Sides = 10;
    constexpr int CoarseSides = 4;
    const Surface core{Lerp(flame.color, Color::White(), 0.75F), flame.finish};
    // This turns the profiles' height axis to -x, so negative heights lie towards the bow and
    // positive ones astern.
    model.Along({}, {-1, 0, 0}, [&] {
        model.Fine([&] {
            Lathe(model, Surfaces::Dark, {{0.8F, -2.2F}, {1.12F, -0.8F}}, Sides);
            Lathe(model, Surfaces::Grey, {{1.12F, -0.8F}, {1, 0}, {0.85F, 0}}, Sides);
            Lathe(model, flame, {{0.85F, 0}, {0.55F, -0.15F}}, Sides);
            Lathe(model, core, {{0.55F, -0.15F}, {0, 0.5F}}, Sides);
        });
        // Stands in for the parts above, which are fine detail; without it the engine would have
        // no faces in the coarse mesh.
        model.Coarse([&] {
            Lathe(model, Surfaces::Dark, {{1, -2.2F}, {1.25F, -0.2F}}, CoarseSides);
            Lathe(model, flame, {{1.25F, -0.2F}, {0, 0.6F}}, CoarseSides);
        });
    });
    // Added outside Along, so x = -0.2 is already astern. Lamps carry no detail level, so one
    // serves both meshes.
    model.AddLamp({Lamp::Kind::Plume, {-0.2F, 0, 0}, 1, flame.color});
}

void Turret(ModelBuilder& model, const Surface& surface, int barrels) {
    Block(model, surface, {-0.1F, 0, 0.1F}, {1.7F, 1.4F, 0.75F});
    model.Fine([&] {
        Lathe(model, Surfaces::Dark, {{1.2F, -0.4F}, {1.1F, 0.2F}, {0, 0.2F}}, 8);
        for (int barrel = 0; barrel < barrels; ++barrel) {
            // Centres the barrels 0.4 apart: two give y = -0.2 and 0.2, three give -0.4, 0 and
            // 0.4.
            const float y = Ratio(2 * barrel + 1 - barrels, 5);
            Tube(model, Surfaces::Dark, {{{0.5F, y, 0.5F}, 0.21F}, {{2.6F, y, 0.6F}, 0.14F}}, 4);
        }
    });
}

void Bridge(ModelBuilder& model, const Surface& surface) {
    Block(model, surface.Shaded(0.65F), {-0.3F, 0, -0.3F}, {3, 1.6F, 0.9F});
    Block(model, Surfaces::Cyan, {0.25F, 0, 0.6F}, {1.4F, 2, 0.25F});
    Block(model, surface, {0, 0, 0.8F}, {1.5F, 2.1F, 0.35F});
    model.Fine([&] {
        Block(model, Surfaces::Dark, {-0.2F, 0, 1.15F}, {0.6F, 0.8F, 0.25F});
        Tube(model, Surfaces::Grey, {{{-1.2F, 0.3F, 0.6F}, 0.1F}, {{-1.6F, 0.3F, 2.2F}, 0.03F}}, 3);
    });
}

void Launcher(ModelBuilder& model, const Surface& surface) {
    constexpr Surface Warhead = Surface::Light(0xFF7A3C);
    Block(model, surface, {0, 0, -0.3F}, {2.4F, 1.7F, 0.8F});
    model.Fine([&] {
        for (const float x : {-0.6F, 0.0F, 0.6F}) {
            model.Mirrored([&] {
                model.At({x, 0.3F, 0.5F}, 0, 1, [&] { Lathe(model, Warhead, {{0.24F, 0}, {0, 0.15F}}, 4); });
            });
        }
    });
}

void Dish(ModelBuilder& model, const Surface& surface) {
    Block(model, Surfaces::Dark, {0, 0, -0.2F}, {0.7F, 0.7F, 0.7F});
    model.Along({0, 0, 0.45F}, {0.45F, 0, 1}, [&] {
        // The profile climbs the outside to the rim at radius 1, then comes back down to the
        // middle, which gives the bowl an inner face.
        Lathe(model, surface, {{0.1F, 0}, {1, 0.45F}, {0.55F, 0.2F}, {0, 0.12F}}, 10);
        model.Fine([&] { Lathe(model, Surfaces::Dark, {{0.12F, 0.1F}, {0, 0.9F}}, 3); });
    });
}

void Mast(ModelBuilder& model, const Surface& light) {
    model.Fine([&] { Lathe(model, Surfaces::Grey, {{0.18F, -0.2F}, {0.04F, 2}}, 4); });
    model.AddLamp({Lamp::Kind::Halo, {0, 0, 2}, 0.8F, light.color});
}

void Tank(ModelBuilder& model, const Surface& surface) {
    constexpr int Sides = 10;
    Lathe(model, surface, {{0, -0.7F}, {0.7F, -0.5F}, {1, 0}, {1, 1}, {0.75F, 1.4F}, {0.35F, 1.6F}}, Sides);
    Lathe(model, Surfaces::Dark, {{0.35F, 1.6F}, {0.3F, 1.75F}, {0, 1.75F}}, Sides);
    model.Fine([&] { Lathe(model, Surfaces::Hazard, {{1.08F, 0.5F}, {1.08F, 0.75F}, {1, 0.8F}}, Sides); });
}

void Crystals(ModelBuilder& model, const Surface& surface) {
    constexpr int Count = 5;
    for (int index = 0; index < Count; ++index) {
        const Vector2 lean = index == 0 ? Vector2(0.2F) : model.Dice().OnUnitCircle();
        const Vector3 tip = Vector3(lean, 0.8F) * model.Dice().Range(0.8F, 1.4F);
        // Starts below the surface, at -0.3 of the tip, so that no gap shows at the root, and ends
        // in a point.
        Tube(model, surface, {{tip * -0.3F, 0.2F}, {tip * 0.75F, 0.27F}, {tip * 1.1F, 0}}, 4);
    }
}

void Truss(ModelBuilder& model, const Surface& surface, Vector3 from, Vector3 to, float width) {
    const float length = glm::distance(from, to);
    const float half = width / 2;
    // Whole bays, about as long as wide: length 10 and width 3 give 3 bays of 3.33. A short girder
    // still gets one.
    const int bays = std::max(RoundToInt(Ratio(length, width)), 1);
    model.Along(from, to - from, [&] {
        model.Mirrored([&] { Tube(model, surface, {{{0, half, 0}, width / 6}, {{0, half, length}, width / 6}}, 4); });
        for (int bay = 0; bay < bays; ++bay) {
            // Swapping sides at each bay makes one zigzag, as each brace ends where the next
            // begins.
            const float y = bay % 2 == 0 ? half : -half;
            Tube(model, surface.Shaded(0.8F),
                 {{{0, y, length * Ratio(bay, bays)}, width / 9}, {{0, -y, length * Ratio(bay + 1, bays)}, width / 9}},
                 3);
        }
    });
}

void Panels(ModelBuilder& model, const Surface& surface, Vector3 centre, Vector2 size) {
    // The shorter side gets two cells and the longer as many as come out nearly square: 4.6 by 2
    // gives a pitch of 1 and 5 by 2 cells, each 0.92 by 1.
    const float pitch = std::min(size.x, size.y) / 2;
    const glm::ivec2 cells = glm::round(size / pitch);
    const Vector2 cell = size / Vector2(cells);
    model.At(centre, 0, 1, [&] {
        const Vector2 half = size / 2.0F + pitch * 0.05F;
        Plate(model, Surfaces::Grey, {half, {-half.x, half.y}, -half, {half.x, -half.y}}, -pitch * 0.08F, 0);
        for (int index = 0; index < cells.x * cells.y; ++index) {
            const Vector2 place = (Vector2(index % cells.x, index / cells.x) + 0.5F) * cell - size / 2.0F;
            Block(model, surface.Shaded(model.Dice().Range(0.85F, 1.15F)), {place, 0}, {cell * 0.9F, pitch * 0.06F});
        }
    });
}

void Windows(ModelBuilder& model, const Surface& light, Vector2 from, Vector2 to, int count, float size) {
    InRow(model, from, to, count, [&] {
        const Vector3 half = Vector3(0.8F, 0.4F, 0.45F) * size;
        model.Face({half, half * Vector3(-1, 1, 1), half * Vector3(-1, -1, 1), half * Vector3(1, -1, 1)}, light);
    });
}

void Vents(ModelBuilder& model, const Surface& surface, Vector2 from, Vector2 to, int count, float width) {
    // Slats take 70% of an even share of the line, which leaves gaps: 3 units and 6 slats give
    // 0.35 each.
    const float slat = Ratio(glm::distance(from, to), count) * 0.7F;
    InRow(model, from, to, count, [&] { Block(model, surface, {0, 0, -slat / 2}, {slat, width, slat}); });
}

void Greebles(ModelBuilder& model, const Surface& surface, const Rect& area, int count, float size) {
    Random& dice = model.Dice();
    for (int index = 0; index < count; ++index) {
        // All throws for a piece come before the test, so one that misses the hull doesn't shift
        // those after it. The braces also fix the order of the two throws, which parentheses would
        // not.
        const Vector2 place{dice.Range(area.min.x, area.max.x), dice.Range(area.min.y, area.max.y)};
        const Vector3 extent = Vector3{dice.Range(0.8F, 2.4F), dice.Range(0.5F, 1.1F), dice.Range(0.5F, 0.9F)} * size;
        const Surface shade = surface.Shaded(dice.Range(0.65F, 1.2F));
        if (const std::optional<Vector3> top = model.Top(place)) {
            model.Fine([&] { Block(model, shade, *top - Vector3(0, 0, size / 4), extent); });
        }
    }
}

} // namespace Com::Brenmoor::Talvane::Models::Fittings
