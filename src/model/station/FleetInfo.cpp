/*
 * Reads the stored record of a fleet from a message. The formation comes as a list and is
 * converted to vectors, which replace the three default places.
 */
#include "model/station/FleetInfo.h"

#include "model/Positions.h"
#include "net/messaging/MessageDictionary.h"

namespace Com::Brenmoor::Talvane {

FleetInfo FleetInfo::Read(const MessageDictionary& message) {
    return {
        .name = message.Required<std::string>("n"),
        .exp = message.Required<int>("e"),
        .primarySlot = message.Optional<FleetSlot>("ps"),
        .formation = AsVector2List(message.Item("f").AsList()),
    };
}

} // namespace Com::Brenmoor::Talvane
