#pragma once

#include "model/station/ModuleType.h"
#include "net/messaging/MessageFwd.h"

namespace Com::Brenmoor::Talvane {

/// A module that has been built.
struct StationModule {
    ModuleType type{};
    /// An index into the levels of its definition. Players see it plus one.
    int level = 1;

    static StationModule Read(const MessageDictionary& message);
};

} // namespace Com::Brenmoor::Talvane
