/*
 * Reads the reward list of a crate and sorts it into what is certain and what is only possible.
 * MayContain builds on WillContain, so an item listed both ways counts as certain.
 */
#include "model/codex/ConsumableDefinition.h"

#include "net/messaging/MessageDictionary.h"

namespace Com::Brenmoor::Talvane {

ConsumableDefinition::Reward ConsumableDefinition::Reward::Read(const MessageDictionary& message) {
    return {
        ._id = message.Required<std::string>("i"),
        .type = message.Required<Type>("t"),
    };
}

ConsumableDefinition ConsumableDefinition::Read(const MessageDictionary& message) {
    return {
        .rewards = message.Required<std::vector<Reward>>("rewards"),
    };
}

Inventory ConsumableDefinition::WillContain() const {
    Inventory certain;
    for (const Reward& reward : rewards) {
        if (reward.type != Reward::Type::MayContain) {
            certain.Inc(reward._id, 1);
        }
    }
    return certain;
}

Inventory ConsumableDefinition::MayContain() const {
    const Inventory certain = WillContain();
    Inventory possible;
    for (const Reward& reward : rewards) {
        // Tests the item, not the type of this entry, so a possible reward is dropped when its id
        // is also certain. An id listed twice as possible counts 2.
        if (certain.CountOf(reward._id) == 0) {
            possible.Inc(reward._id, 1);
        }
    }
    return possible;
}

} // namespace Com::Brenmoor::Talvane
