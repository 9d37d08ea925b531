#pragma once

#include "base/OrderedMap.h"
#include "model/Cost.h"
#include "model/codex/ItemQuality.h"
#include "model/codex/ShipCategory.h"
#include "net/messaging/MessageFwd.h"

namespace Com::Brenmoor::Talvane {

struct Subsystem;

/// The prices of fitting, removing and merging subsystems: a base for the class of hull, times a factor for the
/// quality. A class or quality without a price is an error.
struct SubsystemCodex {
    OrderedMap<ShipCategory, Cost> equipCosts;
    OrderedMap<ItemQuality, int> equipMulti;
    OrderedMap<ShipCategory, int> mergeCosts;
    OrderedMap<ItemQuality, int> mergeQualityMulti;

    static SubsystemCodex Read(const MessageDictionary& message);

    Cost GetEquipcost(const Subsystem& subsystem) const;
    Cost GetUnequipCost(ShipCategory category) const;
    Inventory GetMergeCosts(const Subsystem& target) const;
};

} // namespace Com::Brenmoor::Talvane
