/*
 * Reads the list of corporations that hold a region, each entry through its own reader, and prints
 * single entries. No ranking is worked out here.
 */
#include "model/regions/RegionControlInfo.h"

#include "base/Format.h"
#include "net/messaging/MessageDictionary.h"

namespace Com::Brenmoor::Talvane {

RegionControlInfo::CorporationControl RegionControlInfo::CorporationControl::Read(const MessageDictionary& message) {
    return {
        .corporationId = message.Required<std::string>("corporationId"),
        .control = message.Required<int>("control"),
        .controlScore = message.Required<int>("controlScore"),
    };
}

std::string RegionControlInfo::CorporationControl::ToString() const {
    return Format("[CorporationControl corporationId:\"{0}\" control:{1} controlScore:{2}]", corporationId, control,
                  controlScore);
}

// The list is kept as received, without sorting or removing duplicates, so code that depends on
// the order depends on the server.
RegionControlInfo RegionControlInfo::Read(const MessageDictionary& message) {
    return {.topCorps = message.Required<std::vector<CorporationControl>>("topCorps")};
}

} // namespace Com::Brenmoor::Talvane
