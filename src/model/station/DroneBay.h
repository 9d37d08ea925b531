#pragma once

#include "net/messaging/MessageFwd.h"

namespace Com::Brenmoor::Talvane {

/// The experience of the small, medium and large drones.
struct DroneBay {
    int expS = 0;
    int expM = 0;
    int expL = 0;

    static DroneBay Read(const MessageDictionary& message);
};

} // namespace Com::Brenmoor::Talvane
