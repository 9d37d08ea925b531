/*
 * Adds small lit pieces to a ModelBuilder that the caller passes in, and keeps no state of its
 * own.
 */
#include "views/station/StationParts.h"

#include "views/models/Shapes.h"

namespace Com::Brenmoor::Talvane {

using namespace Models;

void StationParts::Pane(ModelBuilder& model, const Surface& light, Vector3 centre, Vector2 size) {
    const Vector3 across{0, size.x / 2, 0};
    const Vector3 up{0, 0, size.y / 2};
    model.Face({centre - across - up, centre + across - up, centre + across + up, centre - across + up}, light);
}

void StationParts::WindowBand(ModelBuilder& model, float radius, float z, float height) {
    constexpr float Pitch = 0.3F;
    // The count follows the radius, so the spacing stays near Pitch: a radius of 1 gives 6.28 /
    // 0.3 = 20.9, hence 21 places.
    model.Around(RoundToInt(2 * Pi * radius / Pitch), [&] {
        if (const float brightness = model.Dice().Range(0.4F, 1.0F); brightness > 0.5F) {
            // The extra 0.01 holds the pane just off a wall of the same radius, as the two would
            // otherwise lie in one plane and flicker.
            Pane(model, Surfaces::Window.Shaded(brightness), {radius + 0.01F, 0, z}, {Pitch * 0.6F, height});
        }
    });
}

void StationParts::LightBand(ModelBuilder& model, const Surface& light, float radius, float z, float height,
                             int sides) {
    Shapes::Lathe(model, light, {{radius, z - height / 2}, {radius, z + height / 2}}, sides);
}

void StationParts::Halo(ModelBuilder& model, const Surface& light, Vector3 position, float radius) {
    model.AddLamp({Lamp::Kind::Halo, position, radius, light.color});
}

} // namespace Com::Brenmoor::Talvane
