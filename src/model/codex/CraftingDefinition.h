#pragma once

#include "model/Cost.h"
#include "model/codex/Requirements.h"
#include "net/messaging/MessageFwd.h"

#include <optional>
#include <string>

namespace Com::Brenmoor::Talvane {

/// A workshop recipe.
struct CraftingDefinition {
    /// The id of the item it makes.
    std::string _id;
    /// Before the quality multipliers, with parts under their `Normal` ids.
    Cost cost;
    std::optional<Requirements> requirement;

    static CraftingDefinition Read(const MessageDictionary& message);
};

} // namespace Com::Brenmoor::Talvane
