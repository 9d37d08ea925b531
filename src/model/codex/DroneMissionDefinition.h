#pragma once

#include "model/station/DroneMissionType.h"

#include <string>

namespace Com::Brenmoor::Talvane {

/// A mission that drones can fly, and the level of drone bay that it needs.
struct DroneMissionDefinition {
    DroneMissionType _id{};
    int droneBayLevel = 0;

    /// Both are translation tags.
    std::string DescriptionShort() const;
    std::string DescriptionLong() const;
};

} // namespace Com::Brenmoor::Talvane
