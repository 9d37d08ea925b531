#pragma once

#include "views/region/RegionEntityVisual.h"

namespace Com::Brenmoor::Talvane::Regions {

/// Spreads fleets that would overlap on the screen, by adding to their `SoftOffset`. Sorting by x first leaves only
/// near neighbours to compare; the list is kept between frames because it then needs little sorting.
void SoftPush(std::vector<Ref<RegionEntityVisual>>& visuals);

} // namespace Com::Brenmoor::Talvane::Regions
