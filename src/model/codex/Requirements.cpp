/*
 * Reads what must be in place before something can be built, as a module part and a research part
 * that are each optional.
 */
#include "model/codex/Requirements.h"

#include "net/messaging/MessageDictionary.h"

namespace Com::Brenmoor::Talvane {

Requirements::ModuleRequirement Requirements::ModuleRequirement::Read(const MessageDictionary& message) {
    return {
        ._id = message.Required<ModuleType>("_id"),
        .level = message.Required<int>("l"),
    };
}

Requirements::ResearchRequirement Requirements::ResearchRequirement::Read(const MessageDictionary& message) {
    return {
        ._id = message.Required<std::string>("_id"),
        .level = message.Required<int>("l"),
    };
}

// An absent part stays empty, which differs from a part with level 0: that one still names a
// module or research line.
Requirements Requirements::Read(const MessageDictionary& message) {
    return {
        .module = message.Optional<ModuleRequirement>("m"),
        .research = message.Optional<ResearchRequirement>("r"),
    };
}

} // namespace Com::Brenmoor::Talvane
