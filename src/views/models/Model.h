#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace Com::Brenmoor::Talvane::Models {

/// Light that a model gives off beyond its own faces.
struct Lamp {
    enum class Kind {
        /// A round glow that faces the camera.
        Halo,
        /// An engine's flame, which points along -x.
        Plume,
        /// A thin circle in the model's x-y plane.
        Ring,
        /// A puff of gas in the model's x-y plane.
        Cloud,
    };

    Kind kind;
    Vector3 position;
    float radius;
    Color color;
};

/// A finished model, which all its instances share. The bow points along +x and the deck towards -z, at the camera.
struct Model {
    /// The flame of its first engine, if it has one.
    const Lamp* Engine() const {
        const auto found = std::ranges::find(lamps, Lamp::Kind::Plume, &Lamp::kind);
        return found == lamps.end() ? nullptr : &*found;
    }

    MeshPtr mesh;
    /// The mesh without its fine detail, for when it is small on the screen.
    MeshPtr coarseMesh;
    MaterialPtr material;
    std::vector<Lamp> lamps;
    /// The hull as seen from above; empty for a model that is only light.
    std::vector<Vector2> outline;
    /// Of the circle around the origin that holds it, seen from above.
    float radius = 0;
    /// Degrees a second about z, for what turns by itself.
    float spin = 0;
};

using ModelPtr = std::shared_ptr<const Model>;

} // namespace Com::Brenmoor::Talvane::Models
