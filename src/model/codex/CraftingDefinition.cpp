/*
 * Reads a recipe from its message; the id and the cost are required, while the requirement may be
 * left out.
 */
#include "model/codex/CraftingDefinition.h"

#include "net/messaging/MessageDictionary.h"

namespace Com::Brenmoor::Talvane {

CraftingDefinition CraftingDefinition::Read(const MessageDictionary& message) {
    return {
        ._id = message.Required<std::string>("_id"),
        .cost = message.Required<Cost>("c"),
        .requirement = message.Optional<Requirements>("r"),
    };
}

} // namespace Com::Brenmoor::Talvane
