#pragma once

#include "model/Inventory.h"
#include "net/messaging/MessageFwd.h"

#include <string>

namespace Com::Brenmoor::Talvane {

/// A forge recipe, which turns items into a fixed reward at once.
struct ForgeItemDefinition {
    std::string _id;
    Inventory cost;
    InventoryItem reward;

    static ForgeItemDefinition Read(const MessageDictionary& message);
};

} // namespace Com::Brenmoor::Talvane
