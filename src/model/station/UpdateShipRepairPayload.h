#pragma once

#include "base/OrderedMap.h"
#include "net/messaging/MessageFwd.h"

namespace Com::Brenmoor::Talvane {

/// New damage values for some of the station's ships.
struct UpdateShipRepairPayload {
    /// Damage in percent by ship id.
    OrderedMap<int, int> shipRepair;

    /// Reads the flat list [ship id, repair, ship id, repair, ...], in which no ship may stand twice.
    static UpdateShipRepairPayload Read(const MessageList& list);
};

} // namespace Com::Brenmoor::Talvane
