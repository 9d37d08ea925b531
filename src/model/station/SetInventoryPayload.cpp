/*
 * Reads the replacement item counts from the key "i", which the message must hold.
 */
#include "model/station/SetInventoryPayload.h"

#include "net/messaging/MessageDictionary.h"

namespace Com::Brenmoor::Talvane {

SetInventoryPayload SetInventoryPayload::Read(const MessageDictionary& message) {
    return {.inventory = message.Required<Inventory>("i")};
}

} // namespace Com::Brenmoor::Talvane
