#pragma once

#include "world/regions/AreaDefinition.h"

#include <string>
#include <string_view>
#include <vector>

namespace Com::Brenmoor::Talvane {

/// The areas of one region. Layouts ship with the client, in `assets/regions/areas.json`; the sector under the camera
/// and the meshes of the region view and the maps all come from there, so they always agree.
struct RegionAreaMap {
    std::vector<AreaDefinition> areas;

    /// The layout of a region, which lasts for the life of the process. An unknown region is all open space.
    /// May be called from any thread.
    static const RegionAreaMap& Get(std::string_view regionId);
    /// The regions that have a layout, in the order of the data set.
    static std::vector<std::string> RegionIds();

    /// The area that holds the position, or null in open space.
    const AreaDefinition* GetArea(Vector2 position) const;
};

} // namespace Com::Brenmoor::Talvane
