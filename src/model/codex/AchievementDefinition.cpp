/*
 * Reads an achievement and its levels, where each level pairs a required value with a reward. All
 * values are required, so none of them has a fallback here. Nothing sorts the levels after reading
 * or compares their requirements.
 */
#include "model/codex/AchievementDefinition.h"

#include "net/messaging/MessageDictionary.h"

namespace Com::Brenmoor::Talvane {

AchievementDefinition::Level AchievementDefinition::Level::Read(const MessageDictionary& message) {
    return {
        .reward = message.Required<std::string>("reward"),
        .required = message.Required<int>("required"),
    };
}

AchievementDefinition AchievementDefinition::Read(const MessageDictionary& message) {
    return {
        ._id = message.Required<std::string>("_id"),
        .stat = message.Required<std::string>("stat"),
        .levels = message.Required<std::vector<Level>>("levels"),
        .title = message.Required<std::string>("title"),
    };
}

} // namespace Com::Brenmoor::Talvane
