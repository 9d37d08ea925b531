/*
 * Reads the price of an upgrade between two hulls, both of which must be given.
 */
#include "model/codex/ShipUpgradeDefinition.h"

#include "net/messaging/MessageDictionary.h"

namespace Com::Brenmoor::Talvane {

// The requirement's key is the full word here, but "r" in `ShipPurchaseDefinition`.
ShipUpgradeDefinition ShipUpgradeDefinition::Read(const MessageDictionary& message) {
    return {
        ._id = message.Nullable<std::string>("_id").value_or(""),
        .cost = message.Required<Cost>("cost"),
        .requirement = message.Nullable<Requirements>("requirement"),
        .oldHull = message.Required<std::string>("oldHull"),
        .newHull = message.Required<std::string>("newHull"),
    };
}

} // namespace Com::Brenmoor::Talvane
