/*
 * Reads a cost from a message and adds costs up, item by item and second by second.
 */
#include "model/Cost.h"

#include "net/messaging/MessageDictionary.h"

namespace Com::Brenmoor::Talvane {

Cost Cost::Read(const MessageDictionary& message) {
    return {
        .time = message.Required<int>("time"),
        .items = message.Required<Inventory>("items"),
    };
}

TimeSpan Cost::Duration() const {
    return TimeSpan::FromSeconds(time);
}

// Waiting times follow one another: 60 and 30 seconds make 90.
Cost Cost::operator+(const Cost& other) const {
    return {.time = time + other.time, .items = items + other.items};
}

Cost& Cost::operator+=(const Cost& other) {
    // The sum is complete before it is assigned, so a cost can be added to itself.
    return *this = *this + other;
}

} // namespace Com::Brenmoor::Talvane
