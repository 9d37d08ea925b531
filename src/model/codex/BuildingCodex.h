#pragma once

#include "base/Shared.h"
#include "model/codex/BuildingDefinition.h"
#include "model/codex/BuildingModuleDefinition.h"
#include "net/messaging/MessageFwd.h"

#include <string>
#include <vector>

namespace Com::Brenmoor::Talvane {

/// The buildings of the regions and what can be fitted to them.
struct BuildingCodex {
    std::vector<Shared<BuildingModuleDefinition>> modules;
    std::vector<Shared<BuildingDefinition>> buildings;

    static BuildingCodex Read(const MessageDictionary& message);

    /// Both are empty when there is no such entry.
    Shared<BuildingDefinition> GetBuilding(BuildingType type) const;
    Shared<BuildingModuleDefinition> GetModule(const std::string& id) const;
};

} // namespace Com::Brenmoor::Talvane
