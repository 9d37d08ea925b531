#pragma once

#include "model/BonusCollection.h"
#include "net/messaging/MessageFwd.h"

#include <string>

namespace Com::Brenmoor::Talvane {

/// An item that boosts a fleet for a while.
struct FleetSlotDefinition {
    std::string _id;
    /// Seconds.
    int duration = 0;
    ShipEffectBonuses bonuses;

    static FleetSlotDefinition Read(const MessageDictionary& message);
};

} // namespace Com::Brenmoor::Talvane
