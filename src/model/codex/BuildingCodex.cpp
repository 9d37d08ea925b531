/*
 * Holds building and module definitions in two lists and looks entries up by one member, the type
 * for buildings and the id for modules.
 */
#include "model/codex/BuildingCodex.h"

#include "model/FindShared.h"
#include "net/messaging/MessageDictionary.h"

namespace Com::Brenmoor::Talvane {

// The buildings arrive under the key "citadels", which differs from the member's name.
BuildingCodex BuildingCodex::Read(const MessageDictionary& message) {
    return {
        .modules = message.Required<std::vector<Shared<BuildingModuleDefinition>>>("modules"),
        .buildings = message.Required<std::vector<Shared<BuildingDefinition>>>("citadels"),
    };
}

Shared<BuildingDefinition> BuildingCodex::GetBuilding(BuildingType type) const {
    return FindShared(buildings, &BuildingDefinition::type, type);
}

Shared<BuildingModuleDefinition> BuildingCodex::GetModule(const std::string& id) const {
    return FindShared(modules, &BuildingModuleDefinition::_id, id);
}

} // namespace Com::Brenmoor::Talvane
