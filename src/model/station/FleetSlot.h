#pragma once

#include "base/DateTime.h"
#include "base/Shared.h"
#include "base/TimeSpan.h"
#include "net/messaging/MessageFwd.h"

#include <string>

namespace Com::Brenmoor::Talvane {

struct FleetSlotDefinition;

/// A boost that was fitted to a fleet and lasts for a limited time.
struct FleetSlot {
    std::string _id;
    DateTime dateAdded;

    static FleetSlot Read(const MessageDictionary& message);

    /// Empty when the codex does not know the item.
    Shared<FleetSlotDefinition> Definition() const;
    bool IsActive() const;
    TimeSpan RemainingTime() const;
};

} // namespace Com::Brenmoor::Talvane
