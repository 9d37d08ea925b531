#pragma once

#include "model/station/ModuleType.h"
#include "net/messaging/MessageFwd.h"

#include <optional>
#include <string>

namespace Com::Brenmoor::Talvane {

/// What a station needs before it may build or craft something. Levels count from 0.
struct Requirements {
    /// A station module of at least a level.
    struct ModuleRequirement {
        ModuleType _id{};
        int level = 0;

        static ModuleRequirement Read(const MessageDictionary& message);
    };

    /// A research line of at least a level.
    struct ResearchRequirement {
        std::string _id;
        int level = 0;

        static ResearchRequirement Read(const MessageDictionary& message);
    };

    std::optional<ModuleRequirement> module;
    std::optional<ResearchRequirement> research;

    static Requirements Read(const MessageDictionary& message);
};

} // namespace Com::Brenmoor::Talvane
