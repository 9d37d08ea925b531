/*
 * Holds the cost tables for subsystems and works out prices as a base by hull class times a factor
 * by quality.
 */
#include "model/codex/SubsystemCodex.h"

#include "model/PairList.h"
#include "model/codex/ItemIds.h"
#include "model/ships/Subsystem.h"
#include "net/messaging/MessageDictionary.h"

#include <algorithm>

namespace Com::Brenmoor::Talvane {

SubsystemCodex SubsystemCodex::Read(const MessageDictionary& message) {
    return {
        .equipCosts = ReadPairs<ShipCategory, Cost>(message.Item("equipCosts").AsList()),
        .equipMulti = ReadPairs<ItemQuality, int>(message.Item("equipMulti").AsList()),
        .mergeCosts = ReadPairs<ShipCategory, int>(message.Item("mergeCosts").AsList()),
        .mergeQualityMulti = ReadPairs<ItemQuality, int>(message.Item("mergeQualityMulti").AsList()),
    };
}

// Time and items grow by the same factor: a base of 60 with factor 3 takes 180.
Cost SubsystemCodex::GetEquipcost(const Subsystem& subsystem) const {
    const Cost& base = equipCosts.At(subsystem.Category());
    const int multi = equipMulti.At(subsystem.Quality());
    return {.time = base.time * multi, .items = base.items * static_cast<float>(multi)};
}

// Quality plays no part here, so this is the equip cost before its factor.
Cost SubsystemCodex::GetUnequipCost(ShipCategory category) const {
    return equipCosts.At(category);
}

Inventory SubsystemCodex::GetMergeCosts(const Subsystem& target) const {
    // There are no parts finer than legendary ones.
    const ItemQuality partQuality = std::min(target.Quality(), ItemQuality::Legendary);
    // One part serves as the unit to scale. An `Exotic` target with base 5 and factor 4 costs 20
    // of "subpl": the part is capped, the factor isn't.
    const Inventory part(ItemIds::Compose(ItemIds::SubsystemPartsCommonID, partQuality), 1);
    return part * static_cast<float>(mergeCosts.At(target.Category())) *
           static_cast<float>(mergeQualityMulti.At(target.Quality()));
}

} // namespace Com::Brenmoor::Talvane
