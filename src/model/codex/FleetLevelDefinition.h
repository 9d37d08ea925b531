#pragma once

#include "model/BonusCollection.h"
#include "net/messaging/MessageFwd.h"

namespace Com::Brenmoor::Talvane {

/// What a fleet of one level grants its ships.
struct FleetLevelDefinition {
    ShipEffectBonuses bonuses;

    static FleetLevelDefinition Read(const MessageDictionary& message);
};

} // namespace Com::Brenmoor::Talvane
