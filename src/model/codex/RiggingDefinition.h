#pragma once

#include "model/BonusCollection.h"
#include "model/codex/ShipCategory.h"
#include "net/messaging/MessageFwd.h"

#include <string>

namespace Com::Brenmoor::Talvane {

/// The numbers of a rigging or a power cell.
struct RiggingDefinition {
    std::string _id;
    int durability = 0;
    /// The class of hull it fits.
    ShipCategory category{};
    ShipEffectBonuses passiveBonuses;
    int rating = 0;

    static RiggingDefinition Read(const MessageDictionary& message);
};

} // namespace Com::Brenmoor::Talvane
