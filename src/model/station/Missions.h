#pragma once

#include "base/Shared.h"
#include "net/messaging/MessageFwd.h"

namespace Com::Brenmoor::Talvane {

struct InstantMissionDefinition;

/// The mission on the galaxy map that the player has come to.
struct Missions {
    bool complete = false;
    int _id = 0;

    static Missions Read(const MessageDictionary& message);

    /// Empty when the codex has no such mission.
    Shared<InstantMissionDefinition> Definition() const;
};

} // namespace Com::Brenmoor::Talvane
