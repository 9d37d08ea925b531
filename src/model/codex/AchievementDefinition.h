#pragma once

#include "net/messaging/MessageFwd.h"

#include <string>
#include <vector>

namespace Com::Brenmoor::Talvane {

/// An achievement: rewards for reaching ever higher values of one of the player's statistics.
struct AchievementDefinition {
    /// One step of the achievement.
    struct Level {
        /// An item id.
        std::string reward;
        /// The value of the statistic that completes the level.
        int required = 0;

        static Level Read(const MessageDictionary& message);
    };

    std::string _id;
    /// A key of `Stats`.
    std::string stat;
    std::vector<Level> levels;
    std::string title;

    static AchievementDefinition Read(const MessageDictionary& message);
};

} // namespace Com::Brenmoor::Talvane
