#pragma once

#include "base/Vectors.h"
#include "model/codex/InstantBattleDefinition.h"
#include "net/messaging/MessageFwd.h"

#include <string>

namespace Com::Brenmoor::Talvane {

/// A mission on the galaxy map.
struct InstantMissionDefinition {
    int _id = 0;
    Vector2 position{};
    InstantBattleDefinition battle;

    static InstantMissionDefinition Read(const MessageDictionary& message);

    /// Both are translation tags.
    std::string Name() const;
    std::string Description() const;
};

} // namespace Com::Brenmoor::Talvane
