/*
 * Reads a forge recipe; the cost is a whole inventory, whereas the reward is one item with its
 * amount.
 */
#include "model/codex/ForgeItemDefinition.h"

#include "net/messaging/MessageDictionary.h"

namespace Com::Brenmoor::Talvane {

ForgeItemDefinition ForgeItemDefinition::Read(const MessageDictionary& message) {
    return {
        ._id = message.Required<std::string>("i"),
        .cost = message.Required<Inventory>("c"),
        .reward = message.Required<InventoryItem>("r"),
    };
}

} // namespace Com::Brenmoor::Talvane
