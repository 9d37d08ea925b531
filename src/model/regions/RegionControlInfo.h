#pragma once

#include "net/messaging/MessageFwd.h"

#include <string>
#include <vector>

namespace Com::Brenmoor::Talvane {

/// The corporations that hold most of a region, in the server's order.
struct RegionControlInfo {
    struct CorporationControl {
        std::string corporationId;
        int control = 0;
        int controlScore = 0;

        static CorporationControl Read(const MessageDictionary& message);
        std::string ToString() const;
    };

    std::vector<CorporationControl> topCorps;

    static RegionControlInfo Read(const MessageDictionary& message);
};

} // namespace Com::Brenmoor::Talvane
