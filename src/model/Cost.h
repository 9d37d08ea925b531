#pragma once

#include "base/TimeSpan.h"
#include "model/Inventory.h"
#include "net/messaging/MessageFwd.h"

namespace Com::Brenmoor::Talvane {

/// A price in items and in waiting time.
struct Cost {
    /// In seconds.
    int time = 0;
    Inventory items;

    static Cost Read(const MessageDictionary& message);

    TimeSpan Duration() const;

    Cost operator+(const Cost& other) const;
    Cost& operator+=(const Cost& other);
};

} // namespace Com::Brenmoor::Talvane
