#pragma once

#include "base/Shared.h"
#include "model/ships/ShipHull.h"
#include "net/messaging/MessageFwd.h"

#include <string>

namespace Com::Brenmoor::Talvane {

struct ShipDefinition;

/// As much of a ship as an opponent gets to see before a battle.
struct ShipLiteInfo {
    ShipHull hull{};
    int strength = 0;

    static ShipLiteInfo Read(const MessageList& list);

    /// The codex's first definition of this hull; empty when it has none.
    Shared<ShipDefinition> Definition() const;
    std::string ToString() const;
};

} // namespace Com::Brenmoor::Talvane
