/*
 * Reads a pass from a message, asking for all four fields as required, so the struct's default
 * dates play no part here.
 */
#include "model/regions/WarpAccess.h"

#include "net/messaging/MessageDictionary.h"

namespace Com::Brenmoor::Talvane {

WarpAccess WarpAccess::Read(const MessageDictionary& message) {
    return {
        .regionId = message.Required<std::string>("ri"),
        .startDate = message.Required<DateTime>("ds"),
        .endDate = message.Required<DateTime>("de"),
        .warpKeyId = message.Required<std::string>("wk"),
    };
}

} // namespace Com::Brenmoor::Talvane
