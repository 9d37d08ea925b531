#pragma once

#include "model/station/DroneMissionType.h"

#include <string>
#include <vector>

namespace Com::Brenmoor::Talvane {

/// A mission that drones can fly, and the level of drone bay that it needs.
struct DroneMissionDefinition {
    DroneMissionType _id{};
    int droneBayLevel = 0;

    /// Both are translation tags.
    std::string DescriptionShort() const;
    std::string DescriptionLong() const;

    /// Every mission, by the level of drone bay that it needs.
    static std::vector<DroneMissionDefinition> All();
};

} // namespace Com::Brenmoor::Talvane
