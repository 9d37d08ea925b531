/*
 * Reads the three experience totals, one for each drone size, from a message. None of them has a
 * fallback.
 */
#include "model/station/DroneBay.h"

#include "net/messaging/MessageDictionary.h"

namespace Com::Brenmoor::Talvane {

DroneBay DroneBay::Read(const MessageDictionary& message) {
    return {
        .expS = message.Required<int>("expS"),
        .expM = message.Required<int>("expM"),
        .expL = message.Required<int>("expL"),
    };
}

} // namespace Com::Brenmoor::Talvane
