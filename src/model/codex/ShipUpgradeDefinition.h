#pragma once

#include "model/Cost.h"
#include "model/codex/Requirements.h"
#include "net/messaging/MessageFwd.h"

#include <optional>
#include <string>

namespace Com::Brenmoor::Talvane {

/// The price of turning one hull into the next. Both are named by their definition ids.
struct ShipUpgradeDefinition {
    std::string _id;
    Cost cost;
    std::optional<Requirements> requirement;
    std::string oldHull;
    std::string newHull;

    static ShipUpgradeDefinition Read(const MessageDictionary& message);
};

} // namespace Com::Brenmoor::Talvane
