/*
 * Reads a station module and its levels from a message, with every field required.
 */
#include "model/codex/ModuleDefinition.h"

#include "net/messaging/MessageDictionary.h"

namespace Com::Brenmoor::Talvane {

// These keys are full words, and `time` is in seconds.
ModuleDefinition::ModuleLevel ModuleDefinition::ModuleLevel::Read(const MessageDictionary& message) {
    return {
        .time = message.Required<int>("time"),
        .cost = message.Required<Inventory>("cost"),
        .bonuses = message.Required<StationBonuses>("bonuses"),
    };
}

// The order of "levels" carries meaning, because a level is found by its index and has no number
// of its own.
ModuleDefinition ModuleDefinition::Read(const MessageDictionary& message) {
    return {
        ._id = message.Required<std::string>("_id"),
        .name = message.Required<std::string>("name"),
        .description = message.Required<std::string>("desc"),
        .levels = message.Required<std::vector<ModuleLevel>>("levels"),
    };
}

} // namespace Com::Brenmoor::Talvane
