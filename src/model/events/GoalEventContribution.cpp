/*
 * Reads the contributions to an event; the id may be absent from the message, while the
 * contributions are asked for as required.
 */
#include "model/events/GoalEventContribution.h"

#include "net/messaging/MessageDictionary.h"

namespace Com::Brenmoor::Talvane {

GoalEventContribution GoalEventContribution::Read(const MessageDictionary& message) {
    return {
        ._id = message.Optional<std::string>("_id"),
        .contributions = message.Required<OrderedMap<std::string, int>>("contributions"),
    };
}

} // namespace Com::Brenmoor::Talvane
