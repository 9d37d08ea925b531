#pragma once

namespace Com::Brenmoor::Talvane::Regions {

class RegionView;

/// Builds the labels, displays, icons and panels under the view, whose cameras must be set, and binds its fields.
void AddRegionOverlays(RegionView& view);

} // namespace Com::Brenmoor::Talvane::Regions
