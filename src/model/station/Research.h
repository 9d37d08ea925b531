#pragma once

#include "model/codex/Requirements.h"
#include "model/station/LevelTable.h"
#include "net/messaging/MessageFwd.h"

#include <optional>

namespace Com::Brenmoor::Talvane {

/// The level that a player has reached in each research line.
struct Research : LevelTable {
    static Research Read(const MessageDictionary& message);

    /// True when there is no requirement.
    bool HasUnlocked(const std::optional<Requirements::ResearchRequirement>& requirement) const;
};

} // namespace Com::Brenmoor::Talvane
