#pragma once

#include "base/Vectors.h"
#include "model/codex/InstantBattleDefinition.h"
#include "net/messaging/MessageFwd.h"

#include <string>

namespace Com::Brenmoor::Talvane {

/// A bounty hunt on the galaxy map. The server offers these one by one; they are not in the codex.
struct InstantHuntDefinition {
    std::string _id;
    Vector2 position{};
    InstantBattleDefinition battle;
    int level = 0;

    static InstantHuntDefinition Read(const MessageDictionary& message);

    /// Both are translation tags.
    std::string Name() const;
    std::string Description() const;
};

} // namespace Com::Brenmoor::Talvane
