#pragma once

#include "views/models/ModelBuilder.h"

namespace Com::Brenmoor::Talvane {

/// The pieces that the station's frame and its modules have in common.
namespace StationParts {

inline constexpr Models::Surface Navy = Models::Surface::Metal(0x2C62A8);
inline constexpr Models::Surface Beacon = Models::Surface::Light(0xFF5A48);

/// A lit rectangle on a wall that faces +x.
void Pane(Models::ModelBuilder& model, const Models::Surface& light, Vector3 centre, Vector2 size);
/// A row of windows around z, a few of them dark.
void WindowBand(Models::ModelBuilder& model, float radius, float z, float height = 0.13F);
/// An unbroken line of light around z.
void LightBand(Models::ModelBuilder& model, const Models::Surface& light, float radius, float z, float height,
               int sides = 16);
void Halo(Models::ModelBuilder& model, const Models::Surface& light, Vector3 position, float radius);

} // namespace StationParts

} // namespace Com::Brenmoor::Talvane
