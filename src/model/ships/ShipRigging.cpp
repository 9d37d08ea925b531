/*
 * Converts a fitted item to and from a message with two keys, and takes its bonuses and rating
 * from the codex.
 */
#include "model/ships/ShipRigging.h"

#include "model/codex/CodexDefinition.h"
#include "net/messaging/MessageDictionary.h"

namespace Com::Brenmoor::Talvane {

ShipRigging ShipRigging::Read(const MessageDictionary& message) {
    return {
        ._id = message.Required<std::string>("i"),
        .durability = message.Required<int>("d"),
    };
}

MessageDictionary ShipRigging::ToMessage() const {
    return {{"i", _id}, {"d", durability}};
}

Shared<RiggingDefinition> ShipRigging::Definition() const {
    return CodexDefinition::GetRigging(_id);
}

int ShipRigging::GetBonus(ShipEffect effect) const {
    // The wear test comes first, so a durability of 0 or less gives 0 without a codex lookup.
    return IsWornOut() ? 0 : Definition()->passiveBonuses.Get(effect);
}

int ShipRigging::Rating() const {
    return IsWornOut() ? 0 : Definition()->rating;
}

} // namespace Com::Brenmoor::Talvane
