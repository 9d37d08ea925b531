#pragma once

#include "model/Cost.h"
#include "model/codex/Requirements.h"
#include "net/messaging/MessageFwd.h"

#include <optional>
#include <string>

namespace Com::Brenmoor::Talvane {

/// The price of building a hull.
struct ShipPurchaseDefinition {
    std::string _id;
    Cost cost;
    std::optional<Requirements> requirement;

    static ShipPurchaseDefinition Read(const MessageDictionary& message);
};

} // namespace Com::Brenmoor::Talvane
