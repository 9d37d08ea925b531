#pragma once

#include "model/BonusCollection.h"
#include "model/Cost.h"
#include "model/ships/HardpointStats.h"
#include "net/messaging/MessageFwd.h"

#include <optional>

namespace Com::Brenmoor::Talvane {

/// The numbers of a weapon or a fitting.
struct HardpointDefinition {
    int cpu = 0;
    std::optional<HardpointStats> autoAttack;
    /// The ability that the player sets off.
    std::optional<HardpointStats> activeAttack;
    ShipEffectBonuses passiveBonuses;
    /// The price of fitting it.
    Cost cost;
    int rating = 0;

    static HardpointDefinition Read(const MessageDictionary& message);

    int GetPassiveBonus(ShipEffect effect) const { return passiveBonuses.Get(effect); }
};

} // namespace Com::Brenmoor::Talvane
