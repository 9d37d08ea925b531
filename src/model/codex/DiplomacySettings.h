#pragma once

#include "net/messaging/MessageFwd.h"

namespace Com::Brenmoor::Talvane {

/// The limits on wars and alliances between corporations.
struct DiplomacySettings {
    /// How old a corporation must be to take part.
    float minAgeSecs = 0;
    int minMembers = 0;
    int maxWarsOut = 0;
    int maxAlliances = 0;
    float minRepeatRequestSecs = 0;

    static DiplomacySettings Read(const MessageDictionary& message);
};

} // namespace Com::Brenmoor::Talvane
