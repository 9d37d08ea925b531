#pragma once

namespace Com::Brenmoor::Talvane::Regions {

/// Registers the design of every region that has a layout: a tinted haze with a bright rim over each area, and rubble
/// adrift below the plane, thick in the fields and sparse in open space.
void RegisterAreaMeshes();

} // namespace Com::Brenmoor::Talvane::Regions
