#pragma once

#include "base/OrderedMap.h"
#include "model/ships/ShipEffect.h"
#include "model/station/StationBonus.h"
#include "net/messaging/MessageFwd.h"

namespace Com::Brenmoor::Talvane {

/// The bonuses that something grants, in the order the codex lists them. A negative value is a penalty.
template <typename Effect>
struct BonusCollection : OrderedMap<Effect, int> {
    static BonusCollection Read(const MessageList& list);

    /// 0 for an effect that is not listed.
    int Get(Effect type) const;
};

using ShipEffectBonuses = BonusCollection<ShipEffect>;
using StationBonuses = BonusCollection<StationBonus>;

} // namespace Com::Brenmoor::Talvane
