/*
 * Reads the price of a hull, where the id and the requirement may be absent.
 */
#include "model/codex/ShipPurchaseDefinition.h"

#include "net/messaging/MessageDictionary.h"

namespace Com::Brenmoor::Talvane {

// A missing id becomes an empty string.
ShipPurchaseDefinition ShipPurchaseDefinition::Read(const MessageDictionary& message) {
    return {
        ._id = message.Nullable<std::string>("_id").value_or(""),
        .cost = message.Required<Cost>("cost"),
        .requirement = message.Optional<Requirements>("r"),
    };
}

} // namespace Com::Brenmoor::Talvane
