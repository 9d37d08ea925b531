#include "model/station/UpdateShipRepairPayload.h"

#include "net/messaging/MessageList.h"

namespace Com::Brenmoor::Talvane {

UpdateShipRepairPayload UpdateShipRepairPayload::Read(const MessageList& list) {
    UpdateShipRepairPayload payload;
    for (int i = 0; i < list.Count(); i += 2) {
        payload.shipRepair.Add(list.Required<int>(i), list.Required<int>(i + 1));
    }
    return payload;
}

} // namespace Com::Brenmoor::Talvane
