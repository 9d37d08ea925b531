/*
 * Reads a building module with its id, its cost and the limit per building, all three of them
 * required.
 */
#include "model/codex/BuildingModuleDefinition.h"

#include "net/messaging/MessageDictionary.h"

namespace Com::Brenmoor::Talvane {

BuildingModuleDefinition BuildingModuleDefinition::Read(const MessageDictionary& message) {
    return {
        ._id = message.Required<std::string>("_id"),
        .cost = message.Required<Cost>("cost"),
        .max = message.Required<int>("max"),
    };
}

} // namespace Com::Brenmoor::Talvane
