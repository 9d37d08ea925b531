/*
 * Reads a built module from the keys "type" and "level", both of which the message must hold.
 */
#include "model/station/StationModule.h"

#include "net/messaging/MessageDictionary.h"

namespace Com::Brenmoor::Talvane {

StationModule StationModule::Read(const MessageDictionary& message) {
    return {
        .type = message.Required<ModuleType>("type"),
        .level = message.Required<int>("level"),
    };
}

} // namespace Com::Brenmoor::Talvane
