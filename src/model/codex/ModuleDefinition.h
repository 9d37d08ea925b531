#pragma once

#include "model/BonusCollection.h"
#include "model/Inventory.h"
#include "net/messaging/MessageFwd.h"

#include <string>
#include <vector>

namespace Com::Brenmoor::Talvane {

/// A kind of station module, level by level.
struct ModuleDefinition {
    /// What one level costs and grants.
    struct ModuleLevel {
        /// Seconds to build.
        int time = 0;
        Inventory cost;
        StationBonuses bonuses;

        static ModuleLevel Read(const MessageDictionary& message);
    };

    std::string _id;
    std::string name;
    std::string description;
    /// Indexed by the module's level.
    std::vector<ModuleLevel> levels;

    static ModuleDefinition Read(const MessageDictionary& message);
};

} // namespace Com::Brenmoor::Talvane
