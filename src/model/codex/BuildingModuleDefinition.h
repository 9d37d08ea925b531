#pragma once

#include "model/Cost.h"
#include "net/messaging/MessageFwd.h"

#include <string>

namespace Com::Brenmoor::Talvane {

/// A fitting, weapon or turret for a building.
struct BuildingModuleDefinition {
    std::string _id;
    Cost cost;
    /// How many of it a building may hold.
    int max = 0;

    static BuildingModuleDefinition Read(const MessageDictionary& message);
};

} // namespace Com::Brenmoor::Talvane
