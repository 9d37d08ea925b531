#pragma once

#include "base/DateTime.h"
#include "base/TimeSpan.h"
#include "net/messaging/MessageFwd.h"

namespace Com::Brenmoor::Talvane {

/// A timed job. The server sets its times, so they are measured against the server's clock.
struct Production {
    DateTime start;
    DateTime end;

    static Production Read(const MessageDictionary& message);

    bool IsComplete() const;
    /// Zero once complete.
    TimeSpan TimeRemaining() const;
    /// From 0 at the start to 1 at the end.
    float Progress() const;
};

} // namespace Com::Brenmoor::Talvane
