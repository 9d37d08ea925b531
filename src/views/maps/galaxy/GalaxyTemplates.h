#pragma once

namespace Com::Brenmoor::Talvane::Maps {

/// Adds the galaxy map to the world's views.
void CreateGalaxyMap();

} // namespace Com::Brenmoor::Talvane::Maps
