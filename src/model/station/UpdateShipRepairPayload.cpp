/*
 * Reads the flat list through `ReadPairs`, with the ship id as key and its damage as value.
 */
#include "model/station/UpdateShipRepairPayload.h"

#include "model/PairList.h"
#include "net/messaging/MessageList.h"

namespace Com::Brenmoor::Talvane {

UpdateShipRepairPayload UpdateShipRepairPayload::Read(const MessageList& list) {
    return {.shipRepair = ReadPairs<int, int>(list)};
}

} // namespace Com::Brenmoor::Talvane
