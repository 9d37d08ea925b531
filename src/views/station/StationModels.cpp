/*
 * Builds the fixed and the moving parts of the station out of turned profiles, boxes and tubes. In
 * these models z points up, a deck's surface lies at z = 0, and a profile lists pairs of radius
 * and height. Frame and the module slots of the home view both take their positions from PlaceOf,
 * which is what keeps an arm's deck under its module.
 */
#include "views/station/StationModels.h"

#include "views/models/Fittings.h"
#include "views/models/Shapes.h"
#include "views/station/StationParts.h"

namespace Com::Brenmoor::Talvane {
namespace {

using namespace Models;
using namespace Models::Fittings;
using namespace Models::Shapes;
using namespace Models::Surfaces;
using namespace StationParts;

constexpr float DeckRadius = StationModels::DeckRadius;
constexpr int DeckSides = 24;

void Deck(ModelBuilder& model) {
    constexpr float Rim = DeckRadius;
    // The three profiles run from the underside over the rim to the middle, and each begins at the
    // point where the one before ends. A shared point has to change in both lists, or a gap opens
    // in the hull.
    Lathe(model, Grey, {{0.9F, -1.5F}, {Rim - 0.7F, -0.95F}, {Rim, -0.55F}}, DeckSides);
    Lathe(model, Steel, {{Rim, -0.55F}, {Rim, -0.14F}, {Rim - 0.16F, 0}, {Rim - 0.36F, 0}}, DeckSides);
    Lathe(model, Surface::Metal(0x465163, 0.2F), {{Rim - 0.36F, 0}, {0, 0}}, DeckSides);
    WindowBand(model, Rim, -0.35F);
    model.Around(8, [&] { Box(model, Navy, {Rim - 0.05F, 0, -0.36F}, {0.36F, 0.42F, 0.76F}); });
}

void Keel(ModelBuilder& model) {
    // The column ends at -1.2, which is above the deck's underside at that radius (about -1.42),
    // so the joint is hidden inside the deck.
    Lathe(model, Steel, {{1.1F, -4.6F}, {1.5F, -4.2F}, {1.5F, -3.2F}, {1.1F, -2.9F}, {1.1F, -1.2F}}, 16);
    Lathe(model, Grey, {{0, -9.4F}, {0.2F, -7.8F}, {0.6F, -7.3F}, {0.75F, -4.6F}}, 12);
    model.At({0, 0, -5.9F}, 0, 1, [&] {
        model.Around(6, [&] { model.At({1.1F, 0, 0}, 0, 0.5F, [&] { Tank(model, White); }); });
    });
    Lathe(model, Navy, {{0.5F, -7.3F}, {1.25F, -7}, {1.25F, -6.75F}, {0.6F, -6.5F}}, 16);
    LightBand(model, Cyan, 1.27F, -6.88F, 0.1F);
    WindowBand(model, 1.5F, -3.6F);
    WindowBand(model, 1.5F, -3.95F);
    Halo(model, Beacon, {0, 0, -9.4F}, 0.5F);
}

/// A corridor along +x from the hub to a deck at that distance, on a girder.
void Arm(ModelBuilder& model, float length) {
    // The corridor reaches 0.2 under the rim of both decks, so no gap shows at its ends. For the
    // shipyard's arm, 8.29 long, it runs from 2.7 to 5.59.
    const float start = DeckRadius - 0.2F;
    const float end = length - start;
    Hull(model, White, {{start, 0.5F, 0.36F, 0, -0.45F}, {end, 0.5F, 0.36F, 0, -0.45F}});
    Block(model, Cyan, {length / 2, 0, -0.1F}, {end - start, 0.1F, 0.04F});
    for (const float share : {0.15F, 0.5F, 0.85F}) {
        // The exact comparison holds because both sides are the same literal, so only the middle
        // collar is navy.
        Box(model, share == 0.5F ? Navy : Grey, {Lerp(start, end, share), 0, -0.45F}, {0.36F, 1.2F, 0.9F});
    }
    model.Mirrored([&] { Tube(model, Hazard, {{{start, 0.72F, -0.6F}, 0.07F}, {{end, 0.72F, -0.6F}, 0.07F}}); });
    Truss(model, Grey, {1.5F, 0, -1.35F}, {length, 0, -1.35F}, 0.6F);
    model.At({length, 0, 0}, 0, 1, [&] {
        Deck(model);
        Lathe(model, Steel, {{0, -3.4F}, {0.25F, -2.6F}, {0.8F, -2.2F}, {0.9F, -1.5F}}, 10);
    });
}

// One wing along +x with three pairs of panels, mirrored across its truss. Frame repeats it on the
// opposite side, which makes twelve panels.
void SolarWing(ModelBuilder& model) {
    constexpr float Height = -1;
    Truss(model, Steel, {2, 0, Height}, {13.6F, 0, Height}, 0.34F);
    for (const float x : {10.3F, 11.6F, 12.9F}) {
        model.Mirrored([&] { Panels(model, Solar.Shaded(1.35F), {x, 1.35F, Height}, {1.1F, 2.2F}); });
    }
    Halo(model, Beacon, {13.7F, 0, Height}, 0.4F);
}

} // namespace

Vector2 StationModels::PlaceOf(ModuleType module) {
    switch (module) {
    case ModuleType::ShipYard:
        return {-6.9F, -4.6F};
    case ModuleType::WorkShop:
        return {6.9F, -4.6F};
    case ModuleType::ResearchLab:
        return {-6.1F, 6.2F};
    case ModuleType::DroneBay:
        return {6.1F, 6.2F};
    // The control center stands on the hub itself. A new module type needs a case of its own
    // above, or it would share that spot and get an arm of length zero.
    default:
        return {0, 0};
    }
}

Model StationModels::Frame() {
    ModelBuilder model;
    Deck(model);
    Keel(model);
    model.Around(2, [&] { SolarWing(model); });
    for (const ModuleType module : EnumValues<ModuleType>()) {
        if (const Vector2 place = PlaceOf(module); module != ModuleType::ControlCenter) {
            // The arm is modeled along +x and then turned toward its place. The drone bay at (6.1,
            // 6.2) gives an angle of about 45.5 degrees and a length of about 8.70.
            model.At({}, std::atan2(place.y, place.x) * DegreesPerRadian, 1, [&] { Arm(model, glm::length(place)); });
        }
    }
    return model.Build();
}

Model StationModels::HabitatRing() {
    constexpr float Radius = 5.4F;
    constexpr int Spokes = 6;
    ModelBuilder model;
    Lathe(model, Dark, {{1.45F, -0.3F}, {1.45F, 0.3F}, {1.1F, 0.4F}}, 12);
    Lathe(model, Steel,
          {{Radius + 0.2F, -0.45F},
           {Radius + 0.45F, -0.3F},
           {Radius + 0.45F, 0.2F},
           {Radius + 0.25F, 0.36F},
           {Radius - 0.3F, 0.36F},
           {Radius - 0.45F, 0.2F},
           {Radius - 0.45F, -0.45F}},
          48);
    // Lies 0.01 above the ring's top face at 0.36, since two faces at the same height would
    // flicker.
    Lathe(model, Cyan, {{Radius + 0.03F, 0.37F}, {Radius - 0.03F, 0.37F}}, 48);
    WindowBand(model, Radius + 0.45F, 0.06F, 0.11F);
    WindowBand(model, Radius + 0.45F, -0.16F, 0.11F);
    model.Around(Spokes, [&] {
        // Each spoke begins inside the sleeve, whose outer radius is 1.45, and ends in the middle
        // of the ring, so both ends are covered.
        Tube(model, Grey, {{{1.3F, 0, 0}, 0.2F}, {{Radius, 0, 0}, 0.14F}});
        Box(model, Navy, {Radius, 0, 0}, {1.2F, 0.8F, 1});
        Block(model, White, {Radius, 0, 0.5F}, {0.6F, 0.4F, 0.12F});
    });
    return model.Build();
}

Model StationModels::Shuttle() {
    ModelBuilder model;
    Hull(model, White, {{-1, 0.3F, 0.2F}, {0.3F, 0.34F, 0.24F}, {1.2F, 0.1F, 0.08F}});
    Block(model, Cyan, {0.45F, 0, 0.16F}, {0.45F, 0.3F, 0.12F});
    model.Mirrored([&] {
        Plate(model, Hazard, {{0.2F, 0.25F}, {-0.7F, 0.95F}, {-1, 0.95F}, {-0.85F, 0.25F}}, -0.05F, 0.05F);
        model.At({-1.15F, 0.3F, 0}, 0, 0.16F, [&] { Engine(model, Cyan); });
    });
    return model.Build(1.1F);
}

// Kept apart from the barrels because ShipTurret turns the base and the barrel separately.
Model StationModels::TurretMount() {
    ModelBuilder model;
    Lathe(model, Dark, {{0.3F, -0.35F}, {0.3F, -0.1F}}, 8);
    Box(model, White, {}, {0.6F, 0.5F, 0.3F});
    return model.Build();
}

Model StationModels::TurretBarrels() {
    ModelBuilder model;
    // Both barrels start at x = 0, so the origin is the point about which they tilt.
    model.Mirrored([&] { Tube(model, Grey, {{{0, 0.1F, 0}, 0.07F}, {{0.85F, 0.1F, 0}, 0.045F}}); });
    return model.Build();
}

} // namespace Com::Brenmoor::Talvane
