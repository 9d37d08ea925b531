/*
 * Reads research lines and their levels, in which one-letter keys depend on the object they stand
 * in.
 */
#include "model/codex/ResearchDefinition.h"

#include "net/messaging/MessageDictionary.h"

namespace Com::Brenmoor::Talvane {

// Here "i" is the icon, while in the line itself it is the part item.
ResearchItemDefinition ResearchItemDefinition::Read(const MessageDictionary& message) {
    return {
        .cost = message.Required<Cost>("c"),
        .partCount = message.Required<int>("p"),
        .name = message.Required<std::string>("n"),
        .description = message.Required<std::string>("d"),
        .icon = message.Required<std::string>("i"),
    };
}

// `partItem` is held once for the line, and each level adds only its `partCount`.
ResearchDefinition ResearchDefinition::Read(const MessageDictionary& message) {
    return {
        ._id = message.Required<std::string>("_id"),
        .levels = message.Required<std::vector<ResearchItemDefinition>>("l"),
        .name = message.Required<std::string>("n"),
        .description = message.Required<std::string>("d"),
        .partItem = message.Required<std::string>("i"),
    };
}

} // namespace Com::Brenmoor::Talvane
