#pragma once

#include "model/Inventory.h"
#include "net/messaging/MessageFwd.h"

namespace Com::Brenmoor::Talvane {

/// New counts for some items of the station's inventory. They replace the old counts rather than add to them.
struct SetInventoryPayload {
    Inventory inventory;

    static SetInventoryPayload Read(const MessageDictionary& message);
};

} // namespace Com::Brenmoor::Talvane
