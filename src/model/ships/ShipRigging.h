#pragma once

#include "base/Shared.h"
#include "model/ships/ShipEffect.h"
#include "net/messaging/MessageFwd.h"

#include <string>

namespace Com::Brenmoor::Talvane {

struct RiggingDefinition;

/// A rigging or power cell fitted to a ship. Once worn out it stays fitted but counts for nothing.
struct ShipRigging {
    std::string _id;
    int durability = 0;

    static ShipRigging Read(const MessageDictionary& message);

    MessageDictionary ToMessage() const;

    /// Empty when the codex does not know the item.
    Shared<RiggingDefinition> Definition() const;
    bool IsWornOut() const { return durability <= 0; }
    int GetBonus(ShipEffect effect) const;
    int Rating() const;

    bool operator==(const ShipRigging&) const = default;
};

} // namespace Com::Brenmoor::Talvane
