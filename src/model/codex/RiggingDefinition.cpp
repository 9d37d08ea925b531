/*
 * Reads the figures shared by riggings and power cells, all of them required.
 */
#include "model/codex/RiggingDefinition.h"

#include "net/messaging/MessageDictionary.h"

namespace Com::Brenmoor::Talvane {

// The id comes under "i" here, and not under "_id" as in most definitions.
RiggingDefinition RiggingDefinition::Read(const MessageDictionary& message) {
    return {
        ._id = message.Required<std::string>("i"),
        .durability = message.Required<int>("d"),
        .category = message.Required<ShipCategory>("c"),
        .passiveBonuses = message.Required<ShipEffectBonuses>("b"),
        .rating = message.Required<int>("r"),
    };
}

} // namespace Com::Brenmoor::Talvane
