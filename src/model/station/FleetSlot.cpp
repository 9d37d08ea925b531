/*
 * Works out how long a fitted boost still runs, from the time it was fitted and the duration in
 * the codex. IsActive rests on RemainingTime, so both follow one rule for expiry.
 */
#include "model/station/FleetSlot.h"

#include "model/Clock.h"
#include "model/codex/CodexDefinition.h"
#include "net/messaging/MessageDictionary.h"

#include <algorithm>

namespace Com::Brenmoor::Talvane {

FleetSlot FleetSlot::Read(const MessageDictionary& message) {
    return {
        ._id = message.Required<std::string>("i"),
        .dateAdded = message.Required<DateTime>("d"),
    };
}

Shared<FleetSlotDefinition> FleetSlot::Definition() const {
    return CodexDefinition::GetFleetSlotDefinition(_id);
}

bool FleetSlot::IsActive() const {
    return RemainingTime() > TimeSpan::Zero();
}

// The duration is in seconds. For one of 3600, a boost fitted 600 seconds ago has 3000 left, and
// one fitted 4000 seconds ago gives zero instead of -400.
TimeSpan FleetSlot::RemainingTime() const {
    return std::max(TimeSpan::Zero(), TimeSpan::FromSeconds(Definition()->duration) - (Clock::UtcNow() - dateAdded));
}

} // namespace Com::Brenmoor::Talvane
