#pragma once

namespace Com::Brenmoor::Talvane::Maps {

/// Adds the map of a region to the world's views.
void CreateRegionMap();

} // namespace Com::Brenmoor::Talvane::Maps
