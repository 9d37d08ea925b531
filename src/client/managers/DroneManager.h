#pragma once

#include "model/codex/DroneMissionDefinition.h"

#include <vector>

namespace Com::Brenmoor::Talvane {

/// The missions that drones can be sent on.
class DroneManager {
public:
    /// In the order they are offered: by the level of drone bay that they need.
    static std::vector<DroneMissionDefinition> GetCurrentMissions();
};

} // namespace Com::Brenmoor::Talvane
