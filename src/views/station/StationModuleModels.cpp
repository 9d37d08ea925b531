/*
 * Builds the model of each module at each stage. Module picks a builder by type and passes the
 * stage on, and the builder turns it into sizes, counts of repeated parts and thresholds for
 * extras, so that a higher stage keeps what the lower ones had and adds to it. All of them model
 * upward from z = 0 about the origin, the surface and middle of the deck that StationModels::Frame
 * provides. Most heights derive from one another, so moving one part usually moves those that rest
 * on it.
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

// Accents by module: Fire and Rust belong to the workshop, Plasma and Violet to the laboratory,
// Signal and Teal to the drone bay.
constexpr Surface Fire = Surface::Light(0xFF8A30);
constexpr Surface Plasma = Surface::Light(0xC08CFF);
constexpr Surface Signal = Surface::Light(0x6CFFA8);
constexpr Surface Rust = Surface::Metal(0xC4562E);
constexpr Surface Violet = Surface::Metal(0x7A58C8);
constexpr Surface Teal = Surface::Metal(0x22A088);

/// A wide storey of a tower, with its windows.
void Saucer(ModelBuilder& model, float radius, float z) {
    Lathe(model, Grey, {{radius * 0.5F, z - 0.4F}, {radius, z - 0.14F}}, 16);
    Lathe(model, Dark, {{radius, z - 0.14F}, {radius, z + 0.12F}}, 16);
    Lathe(model, White, {{radius, z + 0.12F}, {radius + 0.06F, z + 0.16F}, {radius * 0.72F, z + 0.3F}}, 16);
    Lathe(model, Navy, {{radius * 0.72F, z + 0.3F}, {0, z + 0.36F}}, 16);
    WindowBand(model, radius, z);
}

/// A tower that gains a storey with each stage, under the command deck.
void ControlCenter(ModelBuilder& model, int stage) {
    // The height that the command deck hangs on: 2.22 at stage 1 and 5.1 at stage 5.
    const float top = 1.5F + 0.72F * static_cast<float>(stage);
    Lathe(model, White, {{2.05F, 0}, {2.05F, 0.55F}, {1.7F, 0.85F}}, 16);
    Lathe(model, Navy, {{1.7F, 0.85F}, {1.35F, 0.9F}}, 16);
    Lathe(model, Steel, {{1.35F, 0.9F}, {0.8F, 1.2F}, {0.55F, top}}, 16);
    WindowBand(model, 2.05F, 0.32F);
    // The extra 45 degrees put the four braces on the diagonals. Their upper ends follow the top,
    // so they grow steeper with the stage.
    model.At({}, 45, 1, [&] {
        model.Around(4, [&] {
            Tube(model, Steel, {{{2.2F, 0, 0}, 0.24F}, {{1.5F, 0, 1.1F}, 0.16F}, {{0.7F, 0, top - 0.4F}, 0.08F}}, 4);
        });
    });
    // Stage 1 has no storey and stage 5 has four, with radii from 1.36 down to 0.94. The step of
    // 0.72 matches the growth of top, so the highest storey stays 1.37 below it and the command
    // deck keeps the same clearance at every stage.
    for (int storey = 1; storey < stage; ++storey) {
        Saucer(model, 1.5F - 0.14F * static_cast<float>(storey), 0.85F + 0.72F * static_cast<float>(storey));
    }

    // Everything from here to the masts is measured from top, so the command deck rises as one
    // piece.
    Lathe(model, Grey, {{0.55F, top - 0.5F}, {1.3F, top - 0.1F}}, 16);
    Lathe(model, Cyan, {{1.3F, top - 0.1F}, {1.42F, top + 0.2F}}, 16);
    Lathe(model, White, {{1.42F, top + 0.2F}, {1.5F, top + 0.24F}, {1.05F, top + 0.5F}, {0.6F, top + 0.58F}}, 16);
    Lathe(model, Navy, {{0.6F, top + 0.58F}, {0.42F, top + 0.85F}, {0, top + 0.95F}}, 16);
    // Set a little below the roof's peak at top + 0.95, so that the foot of the mast is sunk into
    // it.
    model.At({0, 0, top + 0.8F}, 0, 0.6F, [&] { Mast(model, Beacon); });
    if (stage >= 2) {
        model.At({0.95F, 0, top + 0.5F}, -50, 0.45F, [&] { Dish(model, White); });
    }
    if (stage >= 3) {
        model.At({-0.9F, 0.2F, top + 0.5F}, 0, 0.45F, [&] { Mast(model, Cyan); });
    }
    // The height of 2.3 is fixed because it matches the second storey, at 2.29, whose body hides
    // the inner ends of the two arms.
    if (stage >= 4) {
        model.Around(2, [&] {
            Tube(model, Steel, {{{0.5F, 0, 2.3F}, 0.12F}, {{2.2F, 0, 2.3F}, 0.1F}});
            model.At({2.2F, 0, 2.3F}, 0, 1, [&] {
                Lathe(model, White, {{0, -0.9F}, {0.3F, -0.4F}, {0.3F, 0.5F}, {0.06F, 1}, {0, 1.8F}}, 8);
                LightBand(model, Cyan, 0.31F, 0.2F, 0.14F, 8);
            });
        });
    }
}

/// An open dock along x, with more gantries over an ever larger hull.
void ShipYard(ModelBuilder& model, int stage) {
    const float half = 1.2F + 0.28F * static_cast<float>(stage);
    // Stage 1 already has two, so the last index given to Ratio below is at least 1 and the
    // spacing is defined.
    const int gantries = stage + 1;
    model.Mirrored([&] {
        Box(model, Steel, {0, 1.15F, 0.2F}, {2 * half, 0.45F, 0.4F});
        Block(model, Cyan, {0, 0.85F, 0}, {2 * half, 0.07F, 0.06F});
        Tube(model, Grey, {{{-half + 0.3F, 1.15F, 1.4F}, 0.06F}, {{half - 0.3F, 1.15F, 1.4F}, 0.06F}}, 4);
    });
    for (int gantry = 0; gantry < gantries; ++gantry) {
        // Spreads the gantries evenly, with the outer ones 0.3 from the dock's ends. At stage 3,
        // half is 2.04 and the four stand at -1.74, -0.58, 0.58 and 1.74.
        const float x = Lerp(0.3F - half, half - 0.3F, Ratio(gantry, gantries - 1));
        model.Mirrored([&] {
            // Half an arch, from the dock wall up to the middle at y = 0, where it meets its
            // mirror image.
            Tube(model, Hazard,
                 {{{x, 1.15F, 0.3F}, 0.13F}, {{x, 1.15F, 1.4F}, 0.11F}, {{x, 0.6F, 2}, 0.1F}, {{x, 0, 2}, 0.1F}}, 4);
        });
        Block(model, Window, {x, 0, 2.05F}, {0.16F, 0.3F, 0.08F});
    }
    // The hull is scaled with the dock so that it fills it at every stage, from about 0.64 at
    // stage 1 to 1.13 at stage 5. The turn of 180 degrees points its bow along -x.
    model.At({0, 0, 0.85F}, 180, half / 2.3F, [&] {
        Hull(model, White, {{-2.1F, 0.5F, 0.36F}, {-1.2F, 0.68F, 0.46F}, {0.7F, 0.55F, 0.38F}, {2.6F, 0.12F, 0.1F}});
        Hull(model, Navy, {{-1.7F, 0.3F, 0.2F, 0, 0.4F}, {0.2F, 0.3F, 0.2F, 0, 0.38F}, {1.4F, 0.1F, 0.08F, 0, 0.28F}});
        model.At({-1, 0, 0.62F}, 0, 0.28F, [&] { Bridge(model, White); });
        model.Mirrored([&] {
            Hull(model, Grey, {{-2.3F, 0.2F, 0.2F, 0.72F}, {-0.7F, 0.2F, 0.2F, 0.72F}, {-0.3F, 0.08F, 0.08F, 0.68F}});
        });
        Halo(model, Cyan, {1, 0.6F, 0.2F}, 0.6F);
    });
    if (stage >= 2) {
        Box(model, White, {0, -1.95F, 0.3F}, {1.9F, 0.8F, 0.6F});
        Windows(model, Window, {-0.6F, -1.95F}, {0.6F, -1.95F}, 5, 0.12F);
    }
    // The second truss is the jib. It crosses the upright one near its top, where the box covers
    // the joint, and ends at the beacon.
    if (stage >= 3) {
        Truss(model, Hazard, {0.5F, 1.95F, 0}, {0.5F, 1.95F, 3.2F}, 0.34F);
        Truss(model, Hazard, {1.2F, 2.3F, 3.1F}, {-1.6F, 0.6F, 3.1F}, 0.26F);
        Box(model, White, {0.5F, 1.95F, 3.1F}, {0.6F, 0.6F, 0.45F});
        Halo(model, Beacon, {-1.6F, 0.6F, 3.2F}, 0.35F);
    }
}

// The collar takes up the top 0.55, so the height has to be greater than that. The glowing disc
// closes the mouth.
void Chimney(ModelBuilder& model, float height) {
    Lathe(model, Steel, {{0.36F, 0}, {0.24F, height - 0.55F}}, 10);
    Lathe(model, Rust, {{0.27F, height - 0.55F}, {0.27F, height}, {0.2F, height}}, 10);
    Lathe(model, Fire, {{0.2F, height}, {0, height}}, 10);
    Halo(model, Fire, {0, 0, height + 0.1F}, 0.5F);
}

/// A foundry hall with glowing furnace doors, among more and more stacks, tanks and freight.
void WorkShop(ModelBuilder& model, int stage) {
    const float height = 0.8F + 0.14F * static_cast<float>(stage);
    Box(model, Steel, {-0.3F, 0, height / 2}, {3, 2, height});
    for (const float x : {-1.15F, -0.3F, 0.55F}) {
        Block(model, Rust, {x, -0.05F, height}, {0.7F, 1.5F, 0.3F});
        Block(model, Window, {x, -0.05F, height + 0.3F}, {0.14F, 0.9F, 0.03F});
        // The turn of -90 degrees makes the local +x point out of the hall's front wall at y = -1,
        // so the door is modeled as if it faced +x.
        model.At({x, -1, 0}, -90, 1, [&] {
            Box(model, Dark, {0, 0, 0.33F}, {0.2F, 0.7F, 0.66F});
            // Sits 0.01 in front of the frame's face at 0.1, so that the glow is not buried in it.
            Pane(model, Fire, {0.11F, 0, 0.28F}, {0.48F, 0.4F});
            Halo(model, Fire.Shaded(0.6F), {0.35F, 0, 0.3F}, 0.6F);
        });
    }
    // Each stage adds one stack and one crate. The stacks stand 0.66 apart and alternate between
    // 1.1 and 1.7 above the hall's roof.
    for (int index = 0; index < stage; ++index) {
        const auto step = static_cast<float>(index);
        model.At({-1.5F + 0.66F * step, 1.4F, 0}, 0, 1,
                 [&] { Chimney(model, height + (index % 2 == 0 ? 1.1F : 1.7F)); });
        const Surface& freight = index % 3 == 0 ? Hazard : index % 3 == 1 ? Navy : White;
        // The crates form three columns, and from the fourth on they lie on the first layer: with
        // a height of 0.32, the centers are at 0.16 and 0.48. Stage 5 gives three below and two
        // above. A seventh crate would fall into the place of the fourth.
        Box(model, freight, {-0.9F + 0.8F * static_cast<float>(index % 3), -1.95F, index < 3 ? 0.16F : 0.48F},
            {0.7F, 0.36F, 0.32F});
    }
    // The halved count gives 1, 1, 2, 2 and 3 tanks for the five stages, at y = -0.85, 0 and 0.85.
    for (int tank = 0; tank < (stage + 1) / 2; ++tank) {
        const Vector3 foot{1.85F, 0.85F * static_cast<float>(tank - 1), 0.25F};
        model.At(foot, 0, 0.42F, [&] { Tank(model, White); });
        // A pipe from the tank's top to the hall's roof. Its last joint is at x = 1, inside the
        // roof's edge at 1.2, and at 0.8 of the tank's y, so it lands on the roof for each of the
        // three tanks.
        Tube(model, Hazard,
             {{foot + Vector3(0, 0, 0.7F), 0.06F},
              {foot + Vector3(-0.1F, 0, 1), 0.06F},
              {{1, foot.y * 0.8F, height}, 0.06F}});
    }
}

/// A glass dome inside an accelerator, ringed by more and more laboratories.
void ResearchLab(ModelBuilder& model, int stage) {
    const float radius = 0.8F + 0.1F * static_cast<float>(stage);
    constexpr float Floor = 0.8F;
    Lathe(model, White, {{radius + 0.35F, 0}, {radius + 0.2F, 0.3F}, {radius + 0.2F, Floor}, {0, Floor}}, 16);
    WindowBand(model, radius + 0.2F, 0.55F);
    // The ball is centered on the floor of the base, which hides its lower half and leaves a dome.
    Ball(model, {Plasma.color, {.emissive = 0.55F, .gloss = 1}}, {0, 0, Floor}, Vector3(radius), 2);
    Halo(model, Plasma.Shaded(0.6F), {0, -radius, Floor + radius}, 1.6F);
    model.Around(6, [&] {
        std::vector<Joint> rib;
        // The angles run a quarter circle from the dome's edge to its top, so the six ribs meet at
        // the apex, where the mast stands.
        for (const float angle : {0.0F, 0.4F, 0.8F, 1.2F, Pi / 2}) {
            rib.push_back({{radius * std::cos(angle), 0, Floor + radius * std::sin(angle)}, 0.06F});
        }
        Tube(model, White, rib, 4);
    });
    model.At({0, 0, Floor + radius}, 0, 0.2F + 0.12F * static_cast<float>(stage), [&] { Mast(model, Plasma); });
    model.At({}, -60, 1, [&] {
        // Two laboratories at stage 1 and six at stage 5, spread evenly from -60 degrees. They
        // reach out to 2.05 + 0.45 = 2.5, just within the flat part of the deck, which ends at
        // 2.54.
        model.Around(stage + 1, [&] {
            Box(model, Grey, {1.4F, 0, 0.15F}, {1, 0.3F, 0.3F});
            model.At({2.05F, 0, 0}, 0, 1, [&] {
                Lathe(model, White, {{0.45F, 0}, {0.45F, 0.5F}, {0.36F, 0.65F}}, 10);
                Lathe(model, Violet, {{0.36F, 0.65F}, {0.2F, 0.8F}, {0, 0.84F}}, 10);
                LightBand(model, Plasma, 0.46F, 0.34F, 0.1F, 10);
            });
        });
    });
    if (stage >= 3) {
        model.At({0, 0, 1.5F}, 0, 1, [&] {
            Arc(model, Steel, 1.9F, {0.22F, 0.2F});
            LightBand(model, Plasma, 2.03F, -0.02F, 0.07F, 30);
            // The inner ends lie at a height of 0.6, inside the base, so the struts seem to grow
            // out of its wall while they carry the ring.
            model.Around(3, [&] { Tube(model, Grey, {{{radius, 0, -0.9F}, 0.08F}, {{1.9F, 0, 0}, 0.08F}}, 4); });
        });
    }
    if (stage >= 4) {
        Tube(model, Steel, {{{-1.7F, 1.6F, 0}, 0.2F}, {{-1.7F, 1.6F, 1.9F}, 0.12F}});
        model.At({-1.7F, 1.6F, 1.9F}, -130, 0.85F, [&] { Dish(model, White); });
    }
}

void Drone(ModelBuilder& model) {
    Hull(model, Hazard, {{-0.25F, 0.13F, 0.09F}, {0.12F, 0.16F, 0.1F}, {0.34F, 0.05F, 0.04F}});
    model.Mirrored([&] { Box(model, White, {-0.08F, 0.25F, 0}, {0.4F, 0.13F, 0.1F}); });
    Halo(model, Signal, {-0.3F, 0, 0}, 0.25F);
}

/// A hive of six-sided hangars, with more and more drones on the pads around it.
void DroneBay(ModelBuilder& model, int stage) {
    constexpr int Sides = 6;
    constexpr float Storey = 0.75F;
    float z = 0;
    float radius = 1.65F;
    // Gives 1, 2, 2, 3 and 3 storeys for the five stages. Each is 0.36 narrower than the one
    // below, which leaves a ledge of roof around it. After the loop z is the height of the top
    // roof, and the bridge and mast below are placed on it.
    for (int storey = 0; storey < (stage + 2) / 2; ++storey, z += Storey, radius -= 0.36F) {
        Lathe(model, White, {{radius, z}, {radius, z + Storey - 0.14F}, {radius - 0.14F, z + Storey}}, Sides);
        Lathe(model, Teal, {{radius - 0.14F, z + Storey}, {0, z + Storey}}, Sides);
        model.At({}, 30, 1, [&] {
            model.Around(Sides, [&] {
                // The distance from the axis to the middle of a flat side, which is shorter than
                // the radius to a corner: 1.43 for a radius of 1.65. The turn of 30 degrees above
                // leads from the corners to those middles.
                const float wall = radius * std::cos(Pi / Sides);
                Box(model, Dark, {wall, 0, z + 0.3F}, {0.16F, radius * 0.7F, 0.5F});
                Pane(model, Signal, {wall + 0.09F, 0, z + 0.28F}, {radius * 0.52F, 0.24F});
            });
        });
    }
    model.At({0, 0, z + 0.1F}, -70, 0.3F, [&] { Bridge(model, White); });
    model.At({0.3F, 0.3F, z}, 0, 0.55F, [&] { Mast(model, Signal); });
    for (int pad = 0; pad <= stage; ++pad) {
        // Fans the pads out from -90 degrees to alternating sides: -90, -30, -150, 30, -210 and 90
        // for pads 0 to 5. Earlier pads keep their places when a stage adds one, and stage 5
        // closes the circle.
        model.At({}, -90 + 60 * static_cast<float>(pad % 2 == 0 ? -pad / 2 : (pad + 1) / 2), 1, [&] {
            model.At({2.1F, 0, 0}, 0, 1, [&] {
                Lathe(model, Signal.Shaded(0.8F), {{0.56F, 0}, {0.5F, 0.1F}}, Sides);
                Lathe(model, Dark, {{0.5F, 0.1F}, {0, 0.1F}}, Sides);
                // Drones on even pads sit low over them, while those on odd pads hover at 1.3.
                model.At({0, 0, pad % 2 == 0 ? 0.25F : 1.3F}, 25, 1.2F, [&] { Drone(model); });
            });
        });
    }
}

} // namespace

Model StationModels::Module(ModuleType module, int stage) {
    // Made once, on the first call. The lookup with at throws std::out_of_range for a type without
    // an entry, so a new module type needs a builder here.
    static const std::map<ModuleType, void (*)(ModelBuilder&, int)> Builders{
        {ModuleType::ControlCenter, ControlCenter}, {ModuleType::ShipYard, ShipYard}, {ModuleType::WorkShop, WorkShop},
        {ModuleType::ResearchLab, ResearchLab},     {ModuleType::DroneBay, DroneBay},
    };
    ModelBuilder model;
    Builders.at(module)(model, stage);
    return model.Build();
}

} // namespace Com::Brenmoor::Talvane
