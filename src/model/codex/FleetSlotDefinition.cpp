/*
 * Reads a fleet boost from its message; the id, the duration and the bonuses are all required.
 */
#include "model/codex/FleetSlotDefinition.h"

#include "net/messaging/MessageDictionary.h"

namespace Com::Brenmoor::Talvane {

FleetSlotDefinition FleetSlotDefinition::Read(const MessageDictionary& message) {
    return {
        ._id = message.Required<std::string>("i"),
        .duration = message.Required<int>("d"),
        .bonuses = message.Required<ShipEffectBonuses>("e"),
    };
}

} // namespace Com::Brenmoor::Talvane
